/*
 * Turns YAML text into a Data tree that remembers file and line, and writes such a tree back.
 * Convert is handed a node that already holds key, file and line, so a failure inside can name its
 * place. Quoted scalars are written quoted again, since quoting decides whether a value may be
 * read as a number.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/assets/data.h"

namespace toyshelf {
namespace {

// An alias can point at the node that holds it.
constexpr int kMaxDepth = 100;

Data Convert(const YAML::Node& node, Data data, int depth) {
  if (depth > kMaxDepth) data.Fail("nested too deeply");
  if (node.IsScalar()) {
    // yaml-cpp tags an unquoted scalar "?", so 5 becomes Plain and "5" becomes Text.
    data.kind = node.Tag() == "?" ? Data::Kind::Plain : Data::Kind::Text;
    data.text = node.Scalar();
  } else if (node.IsSequence()) {
    data.kind = Data::Kind::List;
    for (const YAML::Node& item : node) {
      const Data place{.key = data.key, .file = data.file, .line = item.Mark().line + 1};
      data.items.push_back(Convert(item, place, depth + 1));
    }
  } else if (node.IsMap()) {
    data.kind = Data::Kind::Map;
    for (const auto& entry : node) {
      const YAML::Node& key = entry.first;
      const Data place{.key = key.Scalar(), .file = data.file, .line = key.Mark().line + 1};
      // Find sees the entries read so far, and only because kind is already Map. The error gives
      // the line of the second one.
      if (data.Find(place.key)) place.Fail("written twice");
      data.items.push_back(Convert(entry.second, place, depth + 1));
    }
  }
  return data;
}

void Emit(const Data& data, YAML::Emitter& out) {
  if (data.IsNull()) {
    out << YAML::Null;
  } else if (data.IsScalar()) {
    if (data.kind == Data::Kind::Text) out << YAML::DoubleQuoted;
    out << data.text;
  } else {
    // Scalars alone go on one line, as in [1, 2, 3].
    if (std::ranges::all_of(data.items, &Data::IsScalar)) out << YAML::Flow;
    out << (data.IsMap() ? YAML::BeginMap : YAML::BeginSeq);
    for (const Data& item : data.items) {
      if (data.IsMap()) out << YAML::Key << item.key << YAML::Value;
      Emit(item, out);
    }
    out << (data.IsMap() ? YAML::EndMap : YAML::EndSeq);
  }
}

}  // namespace

Data Data::FromYaml(const std::string& text, const std::string& fileName) {
  try {
    return Convert(YAML::Load(text), {.file = std::make_shared<std::string>(fileName), .line = 1},
                   0);
  } catch (const YAML::Exception& error) {
    throw AssetError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

std::string Data::ToYaml() const {
  YAML::Emitter out;
  Emit(*this, out);
  return std::string(out.c_str()) + "\n";
}

}  // namespace toyshelf
