/*
 * Measures how long the game takes to launch, update and draw, and prints the figures as one line
 * of JSON. The launch is timed first in a session of its own; then each named scene gets a fresh
 * save and session, is brought to its state by its `reach` function, and is stepped and drawn for
 * a fixed number of frames. The heavier scenes find the largest authored part, or fill a shelf, by
 * writing progress into the save before play goes on. The exit code tells whether faults were
 * counted.
 */
#include "playtest/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/core/fault.h"
#include "engine/host/store.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "level/generation/generator.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "level/unboxing/packet.h"
#include "mechanics/tap/place2_controller.h"
#include "playtest/play/road.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops.h"
#include "playtest/stops/ready.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Takes a copy, so sorting leaves the caller's samples in their order. For an even count it is the
// upper of the two middle values: of 30 samples, the sixteenth. No samples give 0.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

void ReachStop(Session& session, const std::string& name) {
  const auto stop =
      std::ranges::find_if(Stops(), [&](const Stop& each) { return each.name == name; });
  if (stop == Stops().end()) throw std::runtime_error("the bench needs the stop '" + name + "'");
  stop->reach(session);
}

/// The part with the most pieces among the first location of every authored level, of one kind:
/// built in the instruction's order or picked from the pile.
struct LargestPart {
  // Counted from 1, while `partIndex` counts from 0.
  int levelNumber = 0;
  int partIndex = 0;
  std::string locationKey;
  int partsCount = 0;
};

// Needs the game scene to be up, since the generator comes from its LevelManager; without one it
// throws.
LargestPart FindLargestPart(bool isInstruction) {
  const Ref<LevelManager> levels = Scenes::Find<LevelManager>();
  if (!levels || !levels->GetGenerator()) throw std::runtime_error("the game has no level list");
  Generator& generator = *levels->GetGenerator();
  // Has to come before the paths are read below.
  generator.FillPregeneratedChunks();
  LargestPart largest;
  size_t most = 0;
  const std::vector<std::vector<std::string>> paths = generator.PregeneratedPaths();
  for (size_t level = 0; level < paths.size(); ++level) {
    if (paths[level].empty()) continue;
    // Only the level's first path is loaded; others on the same level do not count.
    const Template<LocationChunk> location = Template<LocationChunk>::Load(paths[level].front());
    const std::vector<ChunkByObject>& parts = location->ChunksByObjects();
    for (size_t part = 0; part < parts.size(); ++part) {
      const Template<Chunk>& chunk = parts[part].chunkPrefab;
      if (!chunk || chunk->isInstruction != isInstruction) continue;
      const size_t pieces = chunk->object->GetAllInChildren<ObjectPart>(Inactive::Include).size();
      // Only a larger count replaces the best, so among equals the earliest level and part stay.
      if (pieces <= most) continue;
      most = pieces;
      largest = {static_cast<int>(level) + 1, static_cast<int>(part), location->LocationKey(),
                 static_cast<int>(parts.size())};
    }
  }
  if (most == 0) throw std::runtime_error("no location has a part of that kind");
  return largest;
}

/// A save that has won every level before the one of the largest part of that kind, and built
/// that level's parts before it, so that the part is next.
void PrepareLargestPart(Session& session, bool isInstruction) {
  // Comes first because the search that follows needs the running game's level list.
  ReachGame(session);
  const LargestPart part = FindLargestPart(isInstruction);
  SavedLocationInfo info = SavedLocationInfo::Fresh(part.partsCount);
  // For a part at index 2, parts 0 and 1 are marked as built and 2 is the next one.
  for (int i = 0; i < part.partIndex; ++i) info.isCompletedChunks[static_cast<size_t>(i)] = true;
  ProgressManager::SetLastCompletedLevel(part.levelNumber - 1);
  LocationChunkHelper::SaveLocationInfo(part.locationKey, info);
  // The same number as the last completed level set above, one below the level being prepared.
  Store::SetInt(LocationChunk::LAST_SAVED_LOCATION_LEVEL_NUMBER, part.levelNumber - 1);
  session.Step();
}

/// A save whose current shelf holds a model on every place but the last, the one being played.
void PrepareFullShelf(Session& session) {
  ReachGame(session);
  const Ref<ShelfManager> shelves = ShelfManager::Instance();
  const int nextShelf = shelves->StartIndexOfShelf(2);
  // One below the start of shelf 2, so if that shelf starts at 12, the last completed level is 11.
  ProgressManager::SetLastCompletedLevel(nextShelf - 1);
  session.Step();
}

/// A packet of the part torn open, and the first of its pieces pouring out onto the table.
void ReachPouring(Session& session) {
  // Tapping has to wait until some packet is both active and ready to be opened.
  PlayUntil(session, [] {
    for (const Ref<Packet>& packet : Scenes::FindAll<Packet>()) {
      if (packet->object->IsActive() && packet->IsOpenAvailable()) return true;
    }
    return false;
  });
  session.Run(1);
  if (!OpenPacket(session)) throw std::runtime_error("the part's packet would not open");
  // Until the pieces come out over the pile.
  for (int frame = 0; !Scenes::Find<Place2Controller>(); ++frame) {
    // Ten seconds of game time, turned into frames by the step length; without this limit a pile
    // that never comes would hang the bench.
    if (frame > static_cast<int>(10 / Session::kStep)) {
      throw std::runtime_error("no pile came after the packet");
    }
    session.Step();
  }
  // Lets the pour get under way, so that the measured frames have pieces in motion.
  session.Run(0.3f);
}

// The name becomes the scene's key in the printed JSON, and `reach` takes a new session to the
// state to be measured.
struct Scene {
  std::string name;
  std::function<void(Session&)> reach;
};

// Shares its name with the engine's `Scenes`. A call such as `Scenes::Find` still reaches the
// engine, because a name before `::` is never looked up as a function.
const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = {
      {"pile",
       [](Session& session) {
         PrepareLargestPart(session, false);
         ReachPouring(session);
       }},
      {"instruction",
       [](Session& session) {
         // The save is prepared first, so that the stop is reached on the chosen part.
         PrepareLargestPart(session, true);
         ReachStop(session, "instruction");
       }},
      {"shelf",
       [](Session& session) {
         PrepareFullShelf(session);
         ReachStop(session, "home");
       }},
      {"collection",
       [](Session& session) {
         PrepareFullShelf(session);
         ReachStop(session, "home");
         TapWhenReady(session, "MenuScreen/Safe/Menu/Collection/Face");
         // Gives the collection time to open before the first measured frame.
         session.Run(1.5f);
       }},
      {"big_level", [](Session& session) { ReachStop(session, "big_level_done"); }},
  };
  return scenes;
}

/// From a fresh launch to the splash's first frame drawn, in milliseconds.
double TimeLaunch(const LaunchOptions& options) {
  // Declared before the session, so it is destroyed after it and the folder outlasts its user.
  const TemporaryFolder save;
  LaunchOptions fresh = options;
  fresh.saveFolder = save.Path();
  Session session(fresh);
  // The clock starts once the session is constructed, so setting it up is not counted as launch
  // time.
  const Clock::time_point start = Clock::now();
  session.Launch();
  session.Step();
  session.Draw();
  return Milliseconds(Clock::now() - start);
}

}  // namespace

int Bench(const LaunchOptions& options) {
  constexpr int kFrames = 30;
  const double launch = TimeLaunch(options);
  nlohmann::ordered_json scenes = nlohmann::ordered_json::object();
  int frames = 0;
  for (const Scene& scene : Scenes()) {
    // Each from a save of its own.
    const TemporaryFolder save;
    // Only the save folder differs from the caller's options; progress written for one scene
    // cannot leak into the next.
    LaunchOptions own = options;
    own.saveFolder = save.Path();
    Session session(own);
    // Runs before the clock is first read, so the way to the scene is in neither median.
    scene.reach(session);
    std::vector<double> updates;
    std::vector<double> draws;
    FrameStats stats;
    for (int i = 0; i < kFrames; ++i) {
      const Clock::time_point start = Clock::now();
      session.Step();
      // One reading ends the update and begins the draw, so no time falls between the two.
      const Clock::time_point updated = Clock::now();
      session.Draw();
      updates.push_back(Milliseconds(updated - start));
      draws.push_back(Milliseconds(Clock::now() - updated));
      // Overwritten on each pass, so the triangles and draw calls reported are those of the last
      // frame.
      stats = Graphics::Stats();
    }
    frames += session.Frames();
    scenes[scene.name] = {{"update_ms", Median(updates)},
                          {"draw_ms", Median(draws)},
                          {"update_max_ms", session.SlowestStepMs()},
                          {"triangles", stats.triangles},
                          {"draw_calls", stats.drawCalls},
                          {"objects", Scenes::ObjectCount()}};
  }
  const nlohmann::ordered_json line = {{"faults", Faults::Count()},
                                       {"frames", frames},
                                       {"launch_ms", launch},
                                       {"rss_mb", static_cast<int>(PeakResidentMegabytes() + 0.5)},
                                       {"scenes", scenes}};
  std::puts(line.dump().c_str());
  // Faults from any of the sessions fail the run, though the figures are still printed.
  return Faults::Count() == 0 ? 0 : 1;
}

}  // namespace toyshelf::playtest
