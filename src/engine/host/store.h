#pragma once

#include <string>
#include <string_view>

namespace toyshelf {

/// The running app's saved values. All that a frame wrote is committed together at its end, so
/// there is nothing to flush. A value of the wrong type reads as the default.
struct Store {
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace toyshelf
