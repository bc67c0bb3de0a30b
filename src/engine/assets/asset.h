#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/assets/registry.h"

namespace toyshelf {

/// Something loaded by resource path and shared by all who ask for it: settings, a material, a
/// picture. A field of type `std::shared_ptr<SomeAsset>` takes a path or the asset's own fields.
///
/// By default an asset is the file `path`.yaml, read through `Describe`. There, `use:` starts from
/// another file's fields, and `type:` picks a class given to `REGISTER_ASSET`. A class can instead
/// bring `static std::shared_ptr<T> FromFile(std::string_view path)` or `FromData(const Data&)`.
class Asset {
 public:
  virtual ~Asset() = default;
  virtual void Describe(Fields&) {}

  /// The last name of its resource path; empty for an asset made in code or written in place.
  std::string Name() const;
  /// The path or the fields that it was read from.
  const Data& Source() const { return source; }

 private:
  friend class Assets;
  Data source;
};

#define REGISTER_ASSET(Type) \
  [[maybe_unused]] static const bool is##Type##Registered = Registry<Asset>::Add<Type>()

/// The running app's cache of assets. A broken file throws `AssetError`.
class Assets {
 public:
  /// Null when there is no such asset.
  template <std::derived_from<Asset> T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return Cached<T>(path, [path]() -> std::shared_ptr<T> {
      if constexpr (requires { T::FromFile(path); }) {
        return T::FromFile(path);
      } else {
        const Data* document = FindDocument(path);
        return document ? Build<T>(*document) : nullptr;
      }
    });
  }

  /// The asset kept under `key`, made by `make` when there is none. For generated assets.
  template <std::derived_from<Asset> T, class Make>
  static std::shared_ptr<T> Cached(std::string_view key, const Make& make) {
    return std::static_pointer_cast<T>(FindOrMake(typeid(T), key, std::cref(make)));
  }

  /// The asset that a field names or spells out.
  template <std::derived_from<Asset> T>
  static std::shared_ptr<T> Read(const Data& data) {
    if (data.IsNull()) return nullptr;
    const std::shared_ptr<T> asset = data.IsScalar() ? Load<T>(data.text) : Build<T>(data);
    if (!asset) data.Fail("there is no " + TypeName(typeid(T)) + " '" + data.text + "'");
    if (!data.IsScalar()) asset->source = data;
    return asset;
  }

  /// At the end of the frame, drops the templates and assets that nothing holds any more.
  static void ReleaseUnused();
  /// For the app: carries that request out.
  static void EndFrame();

 private:
  template <class T>
  static std::shared_ptr<T> Build(const Data& data) {
    if constexpr (requires { T::FromData(data); }) {
      return T::FromData(data);
    } else {
      std::shared_ptr<Asset> asset = MakeNamedType(data);
      if constexpr (std::is_default_constructible_v<T>) {
        if (!asset) asset = std::make_shared<T>();
      }
      const auto typed = std::dynamic_pointer_cast<T>(asset);
      if (!typed) data.Fail("needs a `type` that is a " + TypeName(typeid(T)));
      ReadFields(*typed, data);
      return typed;
    }
  }

  static std::shared_ptr<Asset> FindOrMake(const std::type_info& type, std::string_view key,
                                           const std::function<std::shared_ptr<Asset>()>& make);
  static const Data* FindDocument(std::string_view path);
  static std::shared_ptr<Asset> MakeNamedType(const Data& data);
  static void ReadFields(Asset& asset, const Data& data, int depth = 0);
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const Data& data, std::shared_ptr<T>& value, const FieldContext&) {
    value = Assets::Read<T>(data);
  }
  static Data Write(const std::shared_ptr<T>& value, const FieldContext&) {
    return value ? value->Source() : Data();
  }
};

}  // namespace toyshelf
