#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace toyshelf {

/// The running app's saved values. All that a frame wrote is committed together at its end, so
/// there is nothing to flush, and reads see what this frame wrote. A value of the wrong type reads
/// as the default.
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

  /// For the app, as it starts: reads `folder`/save.db, or keeps the values in memory when
  /// `folder` is empty. A file that cannot be read is set aside under another name.
  static void Open(const std::filesystem::path& folder);
  /// For the app, at the end of every frame: writes what the frame changed, all or nothing. A
  /// write that fails is logged and tried again at the next commit.
  static void Commit();
  /// For the app, as it ends: commits, then lets the file go. The store is then empty.
  static void Close();
};

}  // namespace toyshelf
