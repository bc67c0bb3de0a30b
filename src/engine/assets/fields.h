#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/data.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace toyshelf {

/// Which objects a reference may point at.
struct RefKind {
  const std::type_info& type;
  bool (*accepts)(Object& object);
};

template <class T>
inline const RefKind kRefKind{typeid(T),
                              [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};

/// The surroundings of a value that is being read or written.
struct FieldContext {
  /// A saved record passes over unknown fields, and spells vectors, colours and enumerations as
  /// JSON records do.
  bool isRecord = false;
  std::function<AnyRef(const Data& path, const RefKind& kind)> resolve;
  std::function<std::string(AnyRef target)> pathTo;
};

using RefVisitor = std::function<void(AnyRef&)>;

/// How values of a type are read and written: `Read(data, value, context)`, `Write(value,
/// context)` and, where they can hold references, `VisitRefs(value, visitor)`.
template <class T>
struct Codec;

/// The authored fields of one component, asset or record, as its `Describe` names them:
///
///     void Describe(Fields& fields) { fields("delay", delay)("curve", curve); }
///
/// That one list serves loading, saving, checking and copying. A field may be a bool, int, float,
/// string, vector, colour, enumeration, `Ref`, `Template`, `shared_ptr` to an `Asset`, a record
/// with a `Describe` of its own, a type with `FromData` and `ToData`, or a vector, optional or
/// string-keyed map of those.
class Fields {
 public:
  template <class T>
  static Fields Of(T& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

  template <class T>
  Fields& operator()(const char* name, T& value) {
    list.push_back({name, &value, &kType<T>});
    return *this;
  }

  /// Sets the fields that `map` names and leaves the others. Keys in `skipped` are the caller's.
  void Read(const Data& map, const FieldContext& context = {},
            std::initializer_list<std::string_view> skipped = {}) const;
  Data Write(const FieldContext& context = {}) const;
  /// `other` describes a value of the same type.
  void CopyFrom(const Fields& other) const;
  void VisitRefs(const RefVisitor& visitor) const;

  /// The field of that name, when it is a `T`.
  template <class T>
  T* Find(std::string_view name) const {
    const Field* field = FindField(name);
    return field && field->type == &kType<T> ? static_cast<T*>(field->value) : nullptr;
  }

 private:
  struct Type {
    void (*read)(const Data&, void*, const FieldContext&);
    Data (*write)(void*, const FieldContext&);
    void (*copy)(const void* from, void* to);
    void (*visitRefs)(void*, const RefVisitor&);
  };
  struct Field {
    const char* name;
    void* value;
    const Type* type;
  };

  template <class T>
  static const Type kType;

  const Field* FindField(std::string_view name) const;

  std::vector<Field> list;
};

template <class T>
concept HoldsRefs = requires(T& value, const RefVisitor& visitor) {
  Codec<T>::VisitRefs(value, visitor);
};

template <class T>
const Fields::Type Fields::kType{
    [](const Data& data, void* value, const FieldContext& context) {
      Codec<T>::Read(data, *static_cast<T*>(value), context);
    },
    [](void* value, const FieldContext& context) {
      return Codec<T>::Write(*static_cast<T*>(value), context);
    },
    [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    []([[maybe_unused]] void* value, [[maybe_unused]] const RefVisitor& visitor) {
      if constexpr (HoldsRefs<T>) Codec<T>::VisitRefs(*static_cast<T*>(value), visitor);
    }};

/// Reads one value outside any field list.
template <class T>
T ReadValue(const Data& data) {
  T value{};
  Codec<T>::Read(data, value, {});
  return value;
}

template <class T>
Data WriteValue(T value) {
  return Codec<T>::Write(value, {});
}

}  // namespace toyshelf

#include "engine/assets/codecs.h"
