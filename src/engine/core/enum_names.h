#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace toyshelf {
namespace detail {

// The compiler spells a template's argument out in the function's name: "... Value = Side::Up]"
// for a named value, "... Value = (Side)9]" for any other.
template <auto Value>
constexpr std::string_view SpellEnum() {
  std::string_view text = std::string_view(__PRETTY_FUNCTION__);
  text.remove_prefix(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  const std::string_view name = text.substr(text.find_last_of(":) ") + 1);
  return name[0] >= 'A' ? name : std::string_view();
}

template <class Enum, int... Values>
constexpr auto SpellEnums(std::integer_sequence<int, Values...>) {
  return std::array{SpellEnum<static_cast<Enum>(Values)>()...};
}

}  // namespace detail

/// The names of an enumeration's values 0 to 31; empty where there is no such value.
template <class Enum>
inline constexpr auto kEnumNames = detail::SpellEnums<Enum>(std::make_integer_sequence<int, 32>());

template <class Enum>
std::string_view EnumName(Enum value) {
  const auto index = static_cast<size_t>(value);
  return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

}  // namespace toyshelf
