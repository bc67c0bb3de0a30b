/*
 * Moves values between Data nodes and typed variables through lists of named fields. Fields pairs
 * a name with an untyped pointer and a table of functions for its type; Read looks up the field
 * for an entry and calls its table, while Write follows the order of the list. ReadBasic and
 * WriteBasic choose an overload by the type a BasicField points at. The list owns no values, so
 * they must outlive it.
 */
#include "engine/assets/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/asset_files.h"

namespace toyshelf {
namespace {

constexpr const char* kAxes[] = {"x", "y", "z", "w"};
constexpr const char* kChannels[] = {"r", "g", "b", "a"};

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "3.5" as an int stops at the dot and is refused. The finite
  // check turns away "inf" and "nan", which from_chars accepts for floats.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

void ReadInto(const Data& data, bool& value) {
  if (data.kind != Data::Kind::Plain || (data.text != "true" && data.text != "false")) {
    data.Fail("expected true or false");
  }
  value = data.text == "true";
}

template <OneOf<int, float> Number>
void ReadInto(const Data& data, Number& value) {
  const auto number =
      data.kind == Data::Kind::Plain ? ParseNumber<Number>(data.text) : std::nullopt;
  if (!number)
    data.Fail(std::is_integral_v<Number> ? "expected a whole number" : "expected a number");
  value = *number;
}

void ReadInto(const Data& data, std::string& value) { value = data.IsNull() ? "" : data.Text(); }

template <int N>
void ReadInto(const Data& data, glm::vec<N, float>& value) {
  if (data.IsMap()) {
    Fields axes;
    // Axes the map does not name keep their values.
    for (int i = 0; i < N; ++i) axes(kAxes[i], value[i]);
    return axes.Read(data);
  }
  // One scalar fills all axes, so 2 gives (2, 2, 2); a list needs exactly N items.
  if (!data.IsScalar() && data.items.size() != N) data.Fail(fmt::format("expected {} numbers", N));
  for (int i = 0; i < N; ++i) ReadInto(data.IsScalar() ? data : data.items[i], value[i]);
}

Fields ChannelsOf(Color& color) {
  Fields channels;
  channels(kChannels[0], color.r)(kChannels[1], color.g)(kChannels[2], color.b)(kChannels[3],
                                                                                color.a);
  return channels;
}

void ReadInto(const Data& data, Color& value) {
  if (data.IsMap()) return ChannelsOf(value).Read(data);
  const std::string_view text = data.text;
  // In "accent 0.5" the name is "accent" and the opacity 0.5. Without a space, find gives npos, so
  // the name is the whole text and the opacity is 1.
  const std::string_view name = text.substr(0, text.find(' '));
  const Data* palette = AssetFiles::Document("palette");
  const Data* named = palette ? palette->Find(name) : nullptr;
  const auto color = Color::FromHex(named ? std::string_view(named->text) : name);
  const auto opacity = name == text ? 1 : ParseNumber<float>(text.substr(name.size() + 1));
  if (!color || !opacity) data.Fail("expected a quoted \"#rrggbb\" or a colour of the palette");
  // Opacity scales the colour's own alpha: 0.5 on an alpha of 0.5 gives 0.25.
  value = color->WithAlpha(color->a * *opacity);
}

template <OneOf<bool, int, float> T>
Data WriteFrom(T value, bool) {
  return {Data::Kind::Plain, fmt::format("{}", value)};
}

Data WriteFrom(const std::string& value, bool) { return {Data::Kind::Text, value}; }

template <int N>
Data WriteFrom(glm::vec<N, float> value, bool isRecord) {
  Data data;
  for (int i = 0; i < N; ++i) data.Add(kAxes[i], WriteValue(value[i]));
  // Add made this a map. As a list its keys are ignored on writing, so (1, 2) becomes [1, 2], but
  // {"x":1,"y":2} in a record.
  if (!isRecord) data.kind = Data::Kind::List;
  return data;
}

Data WriteFrom(Color value, bool isRecord) {
  return isRecord ? ChannelsOf(value).Write() : WriteValue(value.ToHex());
}

}  // namespace

void ReadBasic(const Data& data, BasicField value) {
  std::visit([&](auto* field) { ReadInto(data, *field); }, value);
}

Data WriteBasic(BasicField value, bool isRecord) {
  return std::visit([&](auto* field) { return WriteFrom(*field, isRecord); }, value);
}

int ReadEnum(const Data& data, std::span<const std::string_view> names, bool isRecord) {
  if (isRecord) return ReadValue<int>(data);
  const auto found = std::ranges::find(names, data.text);
  // The value is the position in names, and an empty name only fills a gap: with "a", "", "c", the
  // text "c" gives 2 and an empty text fails.
  if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
  std::string choices;
  for (const std::string_view name : names) {
    if (!name.empty()) choices += fmt::format(" {}", name);
  }
  data.Fail("expected one of" + choices);
}

AnyRef ReadRef(const Data& data, const RefKind& kind, const FieldContext& context) {
  if (data.IsNull()) return {};
  if (!context.resolve) data.Fail("only a template can refer to objects");
  return context.resolve(data, kind);
}

Data WriteRef(AnyRef ref, const FieldContext& context) {
  // A null reference, or a context without pathTo, gives an empty node, which ReadRef turns back
  // into a null reference.
  return ref && context.pathTo ? WriteValue(context.pathTo(ref)) : Data();
}

// Fields are set entry by entry, so when a later entry throws, the earlier ones stay changed.
void Fields::Read(const Data& map, const FieldContext& context,
                  std::initializer_list<std::string_view> skipped) const {
  for (const Data& entry : map.Entries()) {
    if (std::ranges::find(skipped, entry.key) != skipped.end()) continue;
    if (const Field* field = FindField(entry.key)) {
      field->type->read(entry, field->value, context);
    } else if (!context.isRecord) {
      std::string known;
      for (const Field& other : list) known += fmt::format(" {}", other.name);
      entry.Fail("no such field; there are:" + known);
    }
  }
}

Data Fields::Write(const FieldContext& context) const {
  Data map{Data::Kind::Map};
  for (const Field& field : list) map.Add(field.name, field.type->write(field.value, context));
  return map;
}

void Fields::CopyFrom(const Fields& other) const {
  // Pairs fields by position and casts without a check, so both lists must hold the same types in
  // the same order.
  for (size_t i = 0; i < list.size(); ++i) list[i].type->copy(other.list[i].value, list[i].value);
}

void Fields::VisitRefs(const RefVisitor& visitor) const {
  for (const Field& field : list) field.type->visitRefs(field.value, visitor);
}

const Fields::Field* Fields::FindField(std::string_view name) const {
  const auto found = std::ranges::find(list, name, &Field::name);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace toyshelf
