#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"

// Saved records: any type with a `Describe`, as JSON text with its fields in that order.

namespace toyshelf {

template <class Record>
std::string ToJson(Record record) {
  return Fields::Of(record).Write({.isRecord = true}).ToJson();
}

/// Missing fields keep their values and unknown ones are passed over. Throws `AssetError` for a
/// text that is not such a record.
template <class Record>
void ReadJson(std::string_view text, Record& record) {
  const Data data = Data::FromJson(text);
  if (!data.IsMap()) data.Fail("expected a record");
  Fields::Of(record).Read(data, {.isRecord = true});
}

/// Nothing for a text that is not such a record.
template <class Record>
std::optional<Record> FromJson(std::string_view text) {
  try {
    Record record{};
    ReadJson(text, record);
    return record;
  } catch (const AssetError&) {
    return std::nullopt;
  }
}

}  // namespace toyshelf
