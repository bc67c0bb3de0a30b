#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace toyshelf {

/// The classes under `Base` that a file may ask for by name.
template <class Base>
class Registry {
 public:
  template <class T>
  static bool Add() {
    Makers()[TypeName(typeid(T))] = ByType()[&typeid(T)] = []() -> Base* { return new T(); };
    return true;
  }

  /// These give null for a class that is not registered.
  static std::unique_ptr<Base> Make(std::string_view name) { return MakeFrom(Makers(), name); }
  static std::unique_ptr<Base> Make(const std::type_info& type) {
    return MakeFrom(ByType(), &type);
  }

 private:
  template <class Key>
  using MakerMap = std::map<Key, Base* (*)(), std::less<>>;

  static std::unique_ptr<Base> MakeFrom(const auto& makers, const auto& key) {
    const auto found = makers.find(key);
    return std::unique_ptr<Base>(found == makers.end() ? nullptr : found->second());
  }
  static MakerMap<std::string>& Makers() {
    static MakerMap<std::string> makers;
    return makers;
  }
  static MakerMap<const std::type_info*>& ByType() {
    static MakerMap<const std::type_info*> makers;
    return makers;
  }
};

}  // namespace toyshelf
