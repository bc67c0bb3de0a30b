/*
 * Builds the whole file in memory as nested length-prefixed chunks, so each size is known before
 * anything is written.
 */
#include "sounds/wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace toyshelf {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kSampleBytes = 2;

template <typename T>
void Put(std::string& bytes, T value) {
  // Lowest byte first on any host: 0x1234 becomes 34 12.
  for (size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(value >> 8 * i);
}

std::string Chunk(std::string name, const std::string& body) {
  Put<uint32_t>(name, body.size());
  return name + body;
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Signal& sound) {
  std::string format;
  Put(format, kPcm);
  Put(format, kChannels);
  Put<uint32_t>(format, kSampleRate);
  Put<uint32_t>(format, kSampleRate * kSampleBytes);
  Put(format, kSampleBytes);
  Put<uint16_t>(format, 8 * kSampleBytes);

  std::string data;
  // 1.0 becomes 32767, the int16_t maximum, so samples must stay within full scale.
  for (float sample : sound) Put<int16_t>(data, std::lround(sample * INT16_MAX));

  std::ofstream file(path, std::ios::binary);
  file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
  // Closing flushes buffered bytes, so fail() also reports late write errors.
  file.close();
  return !file.fail();
}

}  // namespace toyshelf
