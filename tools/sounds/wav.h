#pragma once

#include <filesystem>

#include "sounds/signal.h"

namespace toyshelf {

/// Writes a sound that stays within full scale as a 16-bit mono WAV file; false if that fails.
[[nodiscard]] bool WriteWav(const std::filesystem::path& path, const Signal& sound);

}  // namespace toyshelf
