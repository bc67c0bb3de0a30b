#include <algorithm>
#include <stdexcept>

#include "collection/collection/collection_manager.h"
#include "collection/shelves/box_placement.h"
#include "collection/shelves/shelf.h"
#include "collection/shelves/shelf_manager.h"
#include "engine/host/device.h"
#include "engine/host/store.h"
#include "engine/scene/scenes.h"
#include "level/generation/generator.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"
#include "shell/input/touch_manager.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

constexpr const char* kCollectionButton = "MenuScreen/Safe/Menu/Collection";

/// The home screen asks for its tap and nothing holds the input.
bool IsHomeReady() {
  const Ref<Level> level = PlayedLevel();
  return level && FindActive("MenuScreen/Hint/Pill") && TouchManager::Owners().empty() &&
         (level->CurrentLevelState() == LevelState::Shelf ||
          level->CurrentLevelState() == LevelState::ChoosePacket);
}

/// Locations won before the collection holds a few, the golden park among them.
constexpr int kLevelsForTheCollection = 3;

/// Time enough to play through every location once, to the first that comes again.
constexpr float kSecondsToARepeat = 3600;

/// Whether the level in progress is on a location that an earlier level of the list has finished.
bool RepeatsAFinishedLocation() {
  const Ref<Level> level = PlayedLevel();
  const Ref<LevelManager> levels = Scenes::Find<LevelManager>();
  if (!level || !level->GetLocationChunk() || !levels || !levels->GetGenerator()) return false;
  const std::string key = level->GetLocationChunk()->LocationKey();
  const std::vector<std::vector<std::string>> paths = levels->GetGenerator()->PregeneratedPaths();
  // The levels before the one on the table, whose number its object's name carries; the one just
  // won stays on the table for a while after the count has gone up.
  const std::string& name = level->object->name;
  const size_t number = std::stoul(name.substr(name.find_last_of(' ') + 1));
  const size_t done = std::min(paths.size(), number - 1);
  return std::any_of(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(done),
                     [&](const std::vector<std::string>& earlier) {
                       return !earlier.empty() && earlier.front().ends_with("/" + key);
                     });
}

/// Plays on until finished locations stand on the shelves and the home screen asks for a tap,
/// then opens the collection.
void OpenCollection(Session& session) {
  PlayUntil(session, [] {
    return ProgressManager::LastCompletedLevel() >= kLevelsForTheCollection && IsHomeReady();
  });
  session.Run(1);
  TapObject(session, kCollectionButton);
  session.Run(1.5f);
}

Ref<Shelf> ShownShelf() {
  return ShelfManager::Instance()->GetShelf(*CollectionManager::CurrentShelfIndex);
}

/// The model on the shown shelf that `wanted` picks, or none.
template <class Wanted>
Ref<LocationChunk> ModelOnShown(Wanted wanted) {
  const Ref<Shelf> shelf = ShownShelf();
  for (int index = 0; index < static_cast<int>(shelf->ExistedChunks().size()); ++index) {
    const Ref<LocationChunk>& model = shelf->ExistedChunks()[static_cast<size_t>(index)];
    if (model && wanted(*model, shelf->StartIndex() + index + 1)) return model;
  }
  return {};
}

/// Steps back through the shelves, and then forward, until one holds a model that `wanted` picks,
/// and taps it.
template <class Wanted>
void SelectModel(Session& session, Wanted wanted) {
  std::string way = "Collection/Next";
  for (int shelves = 0; !ModelOnShown(wanted); ++shelves) {
    if (!IsTappable(way)) way = "Collection/Previous";
    if (shelves > 50 || !IsTappable(way)) throw std::runtime_error("no shelf holds such a model");
    TapObject(session, way);
    session.Run(1);
  }
  const Ref<LocationChunk> model = ModelOnShown(wanted);
  TapAt(session, OnScreen(*model->object->Parent()) + Vec2(0, 0.03f * Screen::Size().y));
  session.Run(1.5f);
}

bool AnyModel(const LocationChunk&, int) { return true; }

/// Steps back shelf by shelf until there is none further.
void ToOldestShelf(Session& session) {
  for (int shelves = 0; IsTappable("Collection/Next"); ++shelves) {
    if (shelves > 50) throw std::runtime_error("the shelves do not end");
    TapObject(session, "Collection/Next");
    session.Run(1);
  }
}

/// Opens the collection from the home screen as it is, and steps back to its oldest shelf.
void OpenAtOldestShelf(Session& session) {
  TapObject(session, kCollectionButton);
  session.Run(1.5f);
  ToOldestShelf(session);
}

/// Every shelf stepped through, back to the oldest and forward again to the one before it.
void BrowseShelves(Session& session) {
  OpenCollection(session);
  ToOldestShelf(session);
  if (IsTappable("Collection/Previous")) {
    TapObject(session, "Collection/Previous");
    session.Run(1);
  }
}

void ReachLocation(Session& session) {
  OpenCollection(session);
  SelectModel(session, AnyModel);
  // A finger moving left uncovers the place to the right.
  const Vec2 from = Middle() + Vec2(0.2f * Screen::Size().x, 0);
  Hold(session, from, 0.05f);
  DragTo(session, from, from - Vec2(0.35f * Screen::Size().x, 0), 0.3f);
  Lift(session, from - Vec2(0.35f * Screen::Size().x, 0));
  session.Run(1.5f);
}

void ReachZoom(Session& session) {
  OpenCollection(session);
  SelectModel(session, AnyModel);
  TapObject(session, "Collection/Zoom");
  session.Run(1);
  const Vec2 from = Middle() - Vec2(0.2f * Screen::Size().x, 0);
  Hold(session, from, 0.05f);
  DragTo(session, from, from + Vec2(0.4f * Screen::Size().x, 0), 0.4f);
  Lift(session, from + Vec2(0.4f * Screen::Size().x, 0));
  session.Run(0.5f);
  Pinch(session, Middle(), 0.3f * Screen::Size().x, 0.4f * Screen::Size().x, 0.4f);
  session.Run(1);
}

void ReachAnimationOffer(Session& session) {
  OpenCollection(session);
  SelectModel(session, [](LocationChunk& model, int) {
    return model.IsAnimationAvailable() && !model.IsAnimationUnlocked();
  });
  session.Run(0.5f);
}

/// A level replayed from its shelf place: its closed box has come to the table and is cut.
void ReachReplay(Session& session) {
  PlayUntil(
      session, [] { return RepeatsAFinishedLocation() && IsHomeReady(); }, kSecondsToARepeat);
  session.Run(1);
  TapObject(session, kCollectionButton);
  session.Run(1.5f);
  // One on the location of the level in progress, whose saved record the replay must leave.
  const std::string inProgress = PlayedLevel()->GetLocationChunk()->LocationKey();
  SelectModel(session,
              [&](LocationChunk& model, int) { return model.LocationKey() == inProgress; });
  TapObject(session, "Collection/Offers/Replay");
  // The video plays to its end untouched.
  session.Run(4);
  PlayOn(session, [] {
    const Ref<Level> level = PlayedLevel();
    return level && level->CurrentLevelState() == LevelState::OpenBox;
  });
  session.Run(1.5f);
}

/// What a replay must leave as it found it.
struct Kept {
  int lastCompleted = 0;
  std::string record;
  int models = 0;

  static Kept Now(const std::string& key) {
    int models = 0;
    const Ref<ShelfManager> shelves = ShelfManager::Instance();
    for (int index = 0; index <= static_cast<int>(shelves->AllPreviousShelves().size()); ++index) {
      for (const Ref<LocationChunk>& model : shelves->GetShelf(index)->ExistedChunks()) {
        if (model) ++models;
      }
    }
    return {ProgressManager::LastCompletedLevel(),
            Store::GetString(LocationChunkHelper::SAVED_LOCATION_CHUNK_INFO_PREFIX_KEY + key),
            models};
  }
  bool operator==(const Kept&) const = default;
};

/// A part of the level in progress built, a level on the same location replayed to its win, and
/// back: the level in progress goes on where it was, and its shelf stands as before.
void ReachReplayBack(Session& session) {
  PlayUntil(
      session,
      [] {
        const Ref<Level> level = PlayedLevel();
        return RepeatsAFinishedLocation() && level && level->CompletedChunksCount() > 0 &&
               IsHomeReady();
      },
      kSecondsToARepeat);
  session.Run(1);
  const std::string key = PlayedLevel()->GetLocationChunk()->LocationKey();
  // From the newest shelf back, to the one that holds that location.
  TapObject(session, kCollectionButton);
  session.Run(1.5f);
  const Kept before = Kept::Now(key);
  SelectModel(session, [&](LocationChunk& model, int) { return model.LocationKey() == key; });
  TapObject(session, "Collection/Offers/Replay");
  // The video plays to its end untouched.
  session.Run(4);
  PlayOn(
      session,
      [] {
        const Ref<Level> level = PlayedLevel();
        return !*CollectionManager::IsPlayingCollectionBox && level &&
               level->CompletedChunksCount() > 0 && IsHomeReady();
      },
      300);
  session.Run(1);
  OpenAtOldestShelf(session);

  // And a golden part, on a location whose golden part was never built.
  int goldenLevel = 0;
  SelectModel(session, [&](LocationChunk& model, int levelNumber) {
    if (!model.IsVipChunkAvailable() || LocationChunkHelper::IsGoldPacketCompleted(levelNumber)) {
      return false;
    }
    goldenLevel = levelNumber;
    return true;
  });
  TapObject(session, "Collection/Offers/GoldPack");
  session.Run(4);
  PlayOn(
      session, [] { return !*CollectionManager::IsPlayingCollectionBox && IsHomeReady(); }, 300);
  if (!LocationChunkHelper::IsGoldPacketCompleted(goldenLevel)) {
    throw std::runtime_error("the golden part of level " + std::to_string(goldenLevel) +
                             " was replayed but is not received");
  }
  session.Run(1);
  OpenAtOldestShelf(session);
  const Kept after = Kept::Now(key);
  if (!(after == before)) {
    throw std::runtime_error("the replay changed what it should have left: level " +
                             std::to_string(before.lastCompleted) + " -> " +
                             std::to_string(after.lastCompleted) + ", record '" + before.record +
                             "' -> '" + after.record + "', models " +
                             std::to_string(before.models) + " -> " + std::to_string(after.models));
  }
}

}  // namespace

std::vector<Stop> CollectionStops() {
  return {
      {"collection", BrowseShelves},  {"collection_location", ReachLocation},
      {"collection_zoom", ReachZoom}, {"animation_offer", ReachAnimationOffer},
      {"replay", ReachReplay},        {"replay_back", ReachReplayBack},
  };
}

std::vector<Stop> MenuStops() {
  return {
      // The home screen's settings button opens the popup over it.
      {"settings",
       [](Session& session) {
         ReachGame(session);
         session.Run(1);
         TapObject(session, "MenuScreen/Safe/Settings");
         session.Run(1);
       }},
  };
}

}  // namespace toyshelf::playtest
