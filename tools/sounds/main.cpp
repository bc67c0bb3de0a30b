/*
 * Renders every clip in the table, brings it to its level and writes it as a WAV file into the
 * folder named on the command line.
 */
#include <iostream>

#include "sounds/recipes.h"
#include "sounds/wav.h"

namespace toyshelf {
namespace {

// Decibels. What is heard often or at length sits below what rewards the player.
constexpr double kJingle = -15;
constexpr double kEffect = -18;
constexpr double kTexture = -23;
constexpr double kMusic = -22;

struct Clip {
  const char* name;
  // Called when the clip's turn comes, so the sounds are rendered one at a time.
  Signal (*make)();
  // The target for Levelled, which may stay below it to leave headroom.
  double level;
};

constexpr Clip kClips[] = {
    {"bgm", TuneLoop, kMusic},
    {"box_opened", BoxOpened, kJingle},
    {"button", Button, kEffect},
    {"buy_biglevel_packet", PacketBought, kJingle},
    {"chest", ChestOpened, kJingle},
    {"click_right", ClickRight, kEffect},
    {"click_wrong", ClickWrong, kEffect},
    {"correct", PiecePlaced, kEffect},
    {"finished", LocationFinished, kJingle},
    {"get_coin", CoinCollected, kEffect},
    {"key", KeyFound, kEffect},
    {"key_fly", KeyFlight, kEffect},
    {"knife", KnifeLoop, kTexture},
    {"packet_opened", PacketOpened, kEffect},
    {"packet_opening", FoilLoop, kTexture},
    {"progress", BarFilling, kEffect},
    {"rank_up", RankUp, kJingle},
    {"show_gold_packet", GoldPacketShown, kJingle},
    {"single_finished", PartFinished, kJingle},
};

bool WriteClips(const std::filesystem::path& folder) {
  for (const Clip& clip : kClips) {
    const auto path = (folder / clip.name).replace_extension("wav");
    if (!WriteWav(path, Levelled(clip.make(), clip.level))) {
      std::cerr << "Cannot write " << path << '\n';
      // The first failure ends the run; clips written before it stay in the folder.
      return false;
    }
  }
  return true;
}

}  // namespace
}  // namespace toyshelf

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: toyshelf-sounds FOLDER\n";
    return 2;
  }
  // Exit code 1 means that a clip could not be written, 2 that the argument count was wrong.
  return toyshelf::WriteClips(argv[1]) ? 0 : 1;
}
