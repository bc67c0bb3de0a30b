/*
 * Turns JSON text into a Data tree and back. Reading goes through an ordered JSON value, so
 * entries keep the order written, and errors of the library leave as AssetError. Writing walks the
 * Data tree directly.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/data.h"

namespace toyshelf {
namespace {

using Json = nlohmann::ordered_json;

// A damaged save may hold any text, and converting recurses.
constexpr int kMaxDepth = 100;

Data Convert(const Json& json, const std::string& key, int depth) {
  Data data{.key = key};
  if (depth > kMaxDepth) data.Fail("nested too deeply");
  if (json.is_string()) {
    data.kind = Data::Kind::Text;
    data.text = json.get<std::string>();
  } else if (json.is_structured()) {
    data.kind = json.is_object() ? Data::Kind::Map : Data::Kind::List;
    for (const auto& entry : json.items()) {
      // The library names array items "0", "1" and so on, so they take the list's key instead.
      data.items.push_back(Convert(entry.value(), data.IsMap() ? entry.key() : key, depth + 1));
    }
  } else if (!json.is_null()) {
    data.kind = Data::Kind::Plain;
    // Numbers and truth values stay text until a field asks for its type.
    data.text = json.dump();
  }
  return data;
}

std::string Quote(const std::string& text) {
  // Without replace, dump throws on text that is not valid UTF-8.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Data Data::FromJson(std::string_view text) {
  try {
    return Convert(Json::parse(text), "", 0);
  } catch (const Json::exception& error) {
    throw AssetError(error.what());
  }
}

std::string Data::ToJson() const {
  if (IsNull()) return "null";
  if (IsScalar()) return kind == Kind::Text ? Quote(text) : text;
  std::string inside;
  for (const Data& item : items) {
    if (!inside.empty()) inside += ',';
    inside += (IsMap() ? Quote(item.key) + ':' : "") + item.ToJson();
  }
  return IsMap() ? '{' + inside + '}' : '[' + inside + ']';
}

}  // namespace toyshelf
