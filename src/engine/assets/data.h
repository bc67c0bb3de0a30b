#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace toyshelf {

/// A broken or missing asset. The message is one line that names the file and the cause.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A node of a YAML or JSON document that knows where it was written.
struct Data {
  /// A `Plain` scalar may be read as a number or a truth value; a `Text` was quoted.
  enum class Kind { Null, Plain, Text, List, Map };

  Kind kind = Kind::Null;
  std::string text;         ///< Of a scalar.
  std::vector<Data> items;  ///< Of a list or a map, in the order written.
  std::string key;          ///< The name it stands under; a list's items share the list's.
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// These throw `AssetError` for a text that does not parse.
  static Data FromYaml(const std::string& text, const std::string& fileName);
  static Data FromJson(std::string_view text);
  std::string ToYaml() const;
  std::string ToJson() const;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Plain || kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// The entry of a map; null when there is none.
  const Data* Find(std::string_view name) const;
  /// Adds an entry to a map.
  void Add(std::string name, Data value);

  /// These fail for a node of another kind. An empty node passes for an empty list or map.
  const std::string& Text() const;
  const std::vector<Data>& Items() const;
  const std::vector<Data>& Entries() const;

  /// Throws an `AssetError` that says "file:line: key: message".
  [[noreturn]] void Fail(std::string_view message) const;
};

}  // namespace toyshelf
