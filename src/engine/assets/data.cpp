/*
 * Looks up, appends and checks the children of a document node, where lists and maps share one
 * vector and a refused access throws an AssetError naming the place.
 */
#include "engine/assets/data.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace toyshelf {

const Data* Data::Find(std::string_view name) const {
  if (!IsMap()) return nullptr;
  // Of entries with the same name the first wins. The pointer holds only until items changes.
  const auto found = std::ranges::find(items, name, &Data::key);
  return found == items.end() ? nullptr : &*found;
}

void Data::Add(std::string name, Data value) {
  kind = Kind::Map;
  value.key = std::move(name);
  items.push_back(std::move(value));
}

const std::string& Data::Text() const {
  if (!IsScalar()) Fail("expected a text");
  return text;
}

const std::vector<Data>& Data::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return items;
}

const std::vector<Data>& Data::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected fields in {}");
  return items;
}

void Data::Fail(std::string_view message) const {
  // Nodes from JSON have no file, so their message starts at the key.
  throw AssetError(fmt::format("{}{}{}", file ? fmt::format("{}:{}: ", *file, line) : "",
                               key.empty() ? "" : key + ": ", message));
}

}  // namespace toyshelf
