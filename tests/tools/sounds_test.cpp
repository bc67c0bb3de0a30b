/*
 * Measures the built WAV files against limits on peak, loudness and edges. ReadSound loads the
 * samples, Level and Peak turn them into decibels relative to 16-bit full scale, and Loudness
 * takes the highest Level over short windows. Effects must begin and end on a zero sample, while
 * loops sit in a lower band and must join end to start.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace toyshelf {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

constexpr size_t kRate = 44100;
constexpr size_t kHeaderBytes = 44;

// Looks in `derived` beside the running binary, so the working directory does not matter;
// file_size throws if the file is missing. A file of 1044 bytes gives (1044 - 44) / 2 = 500
// samples.
std::vector<double> ReadSound(const std::string& name) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "derived";
  const auto path = folder / (name + ".wav");
  std::vector<int16_t> samples((std::filesystem::file_size(path) - kHeaderBytes) / 2);
  std::ifstream file(path, std::ios::binary);
  file.seekg(kHeaderBytes).read(reinterpret_cast<char*>(samples.data()), samples.size() * 2);
  return {samples.begin(), samples.end()};
}

// Full scale gives 0, half of it about -6, and an amplitude of 0 gives minus infinity, which
// passes the upper limits below.
double Decibels(double amplitude) { return 20 * std::log10(amplitude / INT16_MAX); }

double Level(std::span<const double> sound) {
  const double energy = std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0);
  return Decibels(std::sqrt(energy / sound.size()));
}

double Peak(std::span<const double> sound) {
  const auto [low, high] = std::ranges::minmax(sound);
  return Decibels(std::max(-low, high));
}

/// The level of the loudest tenth of a second.
double Loudness(std::span<const double> sound) {
  double most = -INFINITY;
  // Windows of 4410 samples start 2205 apart, so they overlap by half; the min shortens those that
  // would run past the end.
  for (size_t i = 0; i < sound.size(); i += kRate / 20) {
    most = std::max(most, Level(sound.subspan(i, std::min(kRate / 10, sound.size() - i))));
  }
  return most;
}

TEST(Sounds, EffectsAreMatchedAndNeitherClipNorClick) {
  for (const char* name :
       {"box_opened", "button", "buy_biglevel_packet", "chest", "click_right", "click_wrong",
        "correct", "finished", "get_coin", "key", "key_fly", "packet_opened", "progress", "rank_up",
        "show_gold_packet", "single_finished"}) {
    SCOPED_TRACE(name);
    const auto sound = ReadSound(name);
    EXPECT_LT(Peak(sound), -1);
    EXPECT_THAT(Loudness(sound), AllOf(Gt(-20), Lt(-14)));
    EXPECT_EQ(sound.front(), 0);
    EXPECT_EQ(sound.back(), 0);
  }
}

TEST(Sounds, LoopsSitLowerAndHaveNoSeam) {
  for (const char* name : {"bgm", "knife", "packet_opening"}) {
    SCOPED_TRACE(name);
    const auto sound = ReadSound(name);
    EXPECT_LT(Peak(sound), -1);
    EXPECT_THAT(Loudness(sound), AllOf(Gt(-25), Lt(-20)));

    const auto end = std::span(sound).last(kRate / 20);
    std::vector<double> steps(end.size());
    std::adjacent_difference(end.begin(), end.end(), steps.begin());
    // The jump from the last sample to the first may not exceed the largest step in the final 2205
    // samples. adjacent_difference copies the first sample into steps[0], which is no step, so it
    // is skipped.
    EXPECT_LE(Decibels(std::abs(sound.front() - sound.back())), Peak(std::span(steps).subspan(1)));
    EXPECT_NEAR(Level(end), Level(sound), 10);
    EXPECT_NEAR(Level(std::span(sound).first(end.size())), Level(sound), 10);
  }
}

TEST(Sounds, TuneIsLongEnoughNotToNag) { EXPECT_GE(ReadSound("bgm").size(), 30 * kRate); }

}  // namespace
}  // namespace toyshelf
