#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace toyshelf {

/// What the last frame cost the GPU, over every pass.
struct FrameStats {
  int triangles = 0;
  int drawCalls = 0;
};

/// A picture read back from the GPU: rows from the top, four bytes a pixel (RGBA).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  /// Writes it as a PNG file; false when that fails.
  bool SavePng(const std::filesystem::path& file) const;
};

/// Where frames are drawn: a window, or memory where there is no display. Nothing in the game needs
/// it; a run without it simulates exactly the same.
struct Graphics {
  /// Opens a window of that many pixels, or a surface in memory. Throws `std::runtime_error` with a
  /// line that names the cause when neither can be had.
  static void Open(Vec2 size, bool isWindow, const std::string& title);
  static bool IsOpen();
  static void Close();
  /// In pixels: what frames are drawn at, which follows the window; zero while closed.
  static Vec2 Size();

  /// Draws every camera by depth, then the overlays, and shows the frame in the window. Without a
  /// window it waits for the drawing to finish. It does nothing while closed.
  static void DrawFrame();
  /// What the last frame looks like; empty while closed.
  static Picture ReadPixels();
  static FrameStats Stats();
};

}  // namespace toyshelf
