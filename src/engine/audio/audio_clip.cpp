/*
 * Loads WAV files into interleaved signed 16-bit samples, the form that `AudioDevice` hands to its
 * buffers. `FromFile` fetches the bytes and `FromWav` walks the chunks, checks the format and
 * converts the samples. Nothing is allocated for the clip until the checks have passed. When a
 * clip goes, the device is told to drop its copy.
 */
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/assets/asset_files.h"
#include "engine/audio/audio_device.h"

namespace toyshelf {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xfffe;
constexpr uint32_t kHighestRate = 384000;

// Reads a little-endian number of up to 4 bytes, lowest first: 44 AC 00 00 in hex is 0xAC44, or
// 44100. The caller makes sure that the bytes are there. Going through `uint8_t` keeps bytes above
// 0x7f from spreading their sign.
uint32_t Little(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << 8 * i;
  return value;
}

struct Format {
  uint16_t encoding = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string_view path) {
  const std::string file = std::string(path) + ".wav";
  const auto bytes = AssetFiles::Read(file);
  return bytes ? FromWav(*bytes, file) : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string_view name) {
  const auto fail = [&](std::string_view reason) {
    throw AssetError(fmt::format("{}: {}", name, reason));
  };
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    fail("not a WAV file");
  }
  // If a chunk comes more than once, the last one counts.
  std::optional<Format> format;
  std::optional<std::string_view> data;
  // Chunks are padded to an even length. A file cut short keeps what it has.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = Little(bytes, at + 4, 4);
    // `substr` stops at the end of the file, so `body` may be shorter than the `size` the chunk
    // claims.
    const std::string_view body = bytes.substr(at + 8, size);
    if (id == "fmt ") {
      if (body.size() < 16) fail("the format is cut short");
      format = Format{static_cast<uint16_t>(Little(body, 0, 2)),
                      static_cast<uint16_t>(Little(body, 2, 2)), Little(body, 4, 4),
                      static_cast<uint16_t>(Little(body, 14, 2))};
      // The extensible form keeps the actual encoding in its extension, at byte 24, so 26 bytes
      // are needed to read it.
      if (format->encoding == kExtensible && body.size() >= 26) {
        format->encoding = static_cast<uint16_t>(Little(body, 24, 2));
      }
    } else if (id == "data") {
      data = body;
    }
    // Skips the 8-byte header, the body and the padding: a size of 5 moves on by 14.
    at += 8 + size + (size & 1);
  }
  if (!format || !data) fail("there is no sound in it");
  if (format->encoding != kPcm || (format->bits != 8 && format->bits != 16)) {
    fail("only 8 or 16-bit PCM is read");
  }
  // This and the check of `bits` also keep the divisions below from dividing by zero.
  if (format->channels < 1 || format->channels > 2) fail("only mono or stereo is read");
  if (format->rate == 0 || format->rate > kHighestRate) fail("the sample rate is out of range");

  auto clip = std::make_shared<AudioClip>();
  clip->channels = format->channels;
  clip->rate = static_cast<int>(format->rate);
  const size_t sampleBytes = format->bits / 8;
  // Rounds down to whole frames: 10 bytes of 16-bit stereo make 2 frames, and the last 2 bytes are
  // dropped.
  const size_t frames = data->size() / sampleBytes / clip->channels;
  clip->samples.resize(frames * clip->channels);
  if constexpr (std::endian::native == std::endian::little) {
    // In the file's order already: long music is copied rather than read a sample at a time.
    if (sampleBytes == 2) {
      std::memcpy(clip->samples.data(), data->data(), clip->samples.size() * 2);
      return clip;
    }
  }
  // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes
  // 32512. 16-bit ones come this way only where the machine is not little-endian.
  for (size_t i = 0; i < clip->samples.size(); ++i) {
    clip->samples[i] = sampleBytes == 2
                           ? static_cast<int16_t>(Little(*data, 2 * i, 2))
                           : static_cast<int16_t>(
                                 (static_cast<int>(static_cast<uint8_t>((*data)[i])) - 128) * 256);
  }
  return clip;
}

// The device files its buffers under the clip's address, which a later clip may be given.
AudioClip::~AudioClip() { AudioDevice::Forget(*this); }

// Samples over channels gives frames: 88200 stereo samples at a rate of 44100 last one second.
float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(samples.size()) / channels / rate);
}

}  // namespace toyshelf
