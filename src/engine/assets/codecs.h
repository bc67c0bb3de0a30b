/*
 * Gives each kind of field type a Codec that reads it from Data and writes it back, with VisitRefs
 * where it can hold references. The compiler picks one from T, and the containers hand their
 * elements to Codec<T>, so they can nest. Basic types, enum reading and references end in plain
 * functions declared here, records in their own Fields. A type must fit only one specialisation:
 * one with both Describe and the FromData and ToData pair would be ambiguous and not compile.
 */
#pragma once

// The field types that every component may use. Include fields.h rather than this.

namespace toyshelf {

template <class T, class... Types>
concept OneOf = (std::is_same_v<T, Types> || ...);

/// A vector is `[x, y, z]`, or one number for all. A colour is "#rrggbb", "#rrggbbaa", or a name
/// from palette.yaml with an optional opacity: `ink`, `ink 0.5`.
using BasicField = std::variant<bool*, int*, float*, std::string*, Vec2*, Vec3*, Vec4*, Color*>;
// The variant carries the type along with the address, so one plain function can serve all eight
// types.
void ReadBasic(const Data& data, BasicField value);
Data WriteBasic(BasicField value, bool isRecord);

template <OneOf<bool, int, float, std::string, Vec2, Vec3, Vec4, Color> T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const FieldContext&) { ReadBasic(data, &value); }
  // Takes a non-const reference, since BasicField holds pointers to non-const values.
  static Data Write(T& value, const FieldContext& context) {
    return WriteBasic(&value, context.isRecord);
  }
};

int ReadEnum(const Data& data, std::span<const std::string_view> names, bool isRecord);

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const FieldContext& context) {
    value = static_cast<T>(ReadEnum(data, kEnumNames<T>, context.isRecord));
  }
  static Data Write(T value, const FieldContext& context) {
    // With `isRecord` the number is written, otherwise the name; ReadEnum is given the same flag
    // to tell them apart.
    return context.isRecord ? WriteValue(static_cast<int>(value))
                            : Data{Data::Kind::Plain, std::string(EnumName(value))};
  }
};

template <class T>
requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Codec<T> {
  static void Read(const Data& data, T& value, const FieldContext& context) {
    Fields::Of(value).Read(data, context);
  }
  static Data Write(T& value, const FieldContext& context) {
    return Fields::Of(value).Write(context);
  }
  static void VisitRefs(T& value, const RefVisitor& visitor) {
    Fields::Of(value).VisitRefs(visitor);
  }
};

template <class T>
requires requires(const T& value) { T::FromData(value.ToData()); }
struct Codec<T> {
  static void Read(const Data& data, T& value, const FieldContext&) { value = T::FromData(data); }
  static Data Write(const T& value, const FieldContext&) { return value.ToData(); }
};

AnyRef ReadRef(const Data& data, const RefKind& kind, const FieldContext& context);
Data WriteRef(AnyRef ref, const FieldContext& context);

template <class T>
struct Codec<Ref<T>> {
  // An AnyRef parameter does not show T, so `kRefKind<T>` passes the kind on.
  static void Read(const Data& data, AnyRef& value, const FieldContext& context) {
    value = ReadRef(data, kRefKind<T>, context);
  }
  static Data Write(AnyRef value, const FieldContext& context) { return WriteRef(value, context); }
  static void VisitRefs(AnyRef& value, const RefVisitor& visitor) { visitor(value); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Data& data, std::vector<T>& values, const FieldContext& context) {
    // The list replaces the old one whole, and each item starts from a fresh T, so nothing of the
    // former items remains.
    values.clear();
    for (const Data& item : data.Items()) {
      T value{};
      Codec<T>::Read(item, value, context);
      values.push_back(std::move(value));
    }
  }
  static Data Write(const std::vector<T>& values, const FieldContext& context) {
    Data list{Data::Kind::List};
    // Each element is copied, as `values` is const and some Write functions take a non-const
    // reference.
    for (T value : values) list.items.push_back(Codec<T>::Write(value, context));
    return list;
  }
  static void VisitRefs(std::vector<T>& values, const RefVisitor& visitor) requires HoldsRefs<T> {
    for (T& value : values) Codec<T>::VisitRefs(value, visitor);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Data& data, std::optional<T>& value, const FieldContext& context) {
    if (data.IsNull()) return value.reset();
    // A value already there is read into rather than replaced; only an absent one starts fresh.
    Codec<T>::Read(data, value ? *value : value.emplace(), context);
  }
  static Data Write(std::optional<T>& value, const FieldContext& context) {
    return value ? Codec<T>::Write(*value, context) : Data();
  }
  static void VisitRefs(std::optional<T>& value, const RefVisitor& visitor) requires HoldsRefs<T> {
    if (value) Codec<T>::VisitRefs(*value, visitor);
  }
};

template <class T>
struct Codec<std::map<std::string, T>> {
  using Map = std::map<std::string, T>;

  static void Read(const Data& data, Map& values, const FieldContext& context) {
    // Entries add to the map or update the value of the same key, and keys that `data` does not
    // name stay. A map with a and b that reads b and c ends with a, b and c.
    for (const Data& entry : data.Entries()) Codec<T>::Read(entry, values[entry.key], context);
  }
  static Data Write(Map& values, const FieldContext& context) {
    Data map{Data::Kind::Map};
    for (auto& [key, value] : values) map.Add(key, Codec<T>::Write(value, context));
    return map;
  }
  static void VisitRefs(Map& values, const RefVisitor& visitor) requires HoldsRefs<T> {
    for (auto& [key, value] : values) Codec<T>::VisitRefs(value, visitor);
  }
};

}  // namespace toyshelf
