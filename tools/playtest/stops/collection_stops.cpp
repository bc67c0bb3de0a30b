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
#include "playtest/stops/ready.h"
#include "services/ab_test_controller.h"
#include "shell/input/touch_manager.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf::playtest {
namespace {

// The menu row has no button of its own: its face takes the taps, once it has grown in.
constexpr const char* kCollectionButton = "MenuScreen/Safe/Menu/Collection/Face";

/// The home screen asks for its tap and nothing holds the input.
/// A player whose menu is put away, as after a replay, plays on until it is back.
void OpenCollectionByItsButton(Session& session) {
  PlayOn(
      session, [] { return IsReady(kCollectionButton); }, 120);
  TapObject(session, kCollectionButton);
}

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
  OpenCollectionByItsButton(session);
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
    CloseFreeCoins(session);
    if (!IsTappable(way)) way = "Collection/Previous";
    if (shelves > 50 || !IsTappable(way)) {
      throw std::runtime_error(
          "no shelf holds such a model, with level " +
          std::to_string(ProgressManager::LastCompletedLevel()) + " won, at shelf " +
          std::to_string(*CollectionManager::CurrentShelfIndex) + "; " +
          WhatIsOver("Collection/Next") + "; " + WhatIsOver("Collection/Previous"));
    }
    TapObject(session, way);
    session.Run(1);
  }
  CloseFreeCoins(session);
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

/// The shown shelf is the one the collection must stand at.
void ExpectShelf(int index, const char* when) {
  if (*CollectionManager::CurrentShelfIndex != index) {
    throw std::runtime_error(std::string("the collection stands at shelf ") +
                             std::to_string(*CollectionManager::CurrentShelfIndex) + " " + when);
  }
}

/// Every shelf stepped through, back to the oldest and forward again to the current one, where the
/// collection opens.
void BrowseShelves(Session& session) {
  OpenCollection(session);
  ExpectShelf(0, "as it opens");
  ToOldestShelf(session);
  for (int shelves = 0; IsTappable("Collection/Previous"); ++shelves) {
    if (shelves > 50) throw std::runtime_error("the shelves do not end");
    TapObject(session, "Collection/Previous");
    session.Run(1);
  }
  ExpectShelf(0, "back from the oldest");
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

/// A location whose animation is still locked, and its animation bought for coins.
void ReachAnimationOffer(Session& session) {
  OpenCollection(session);
  Ref<LocationChunk> chosen;
  SelectModel(session, [&](LocationChunk& model, int) {
    if (!model.IsAnimationAvailable() || model.IsAnimationUnlocked()) return false;
    chosen = &model;
    return true;
  });
  const int coins = ProgressManager::CoinsCount();
  if (!IsTappable("Collection/Offers/Paid")) throw std::runtime_error("no animation is offered");
  TapObject(session, "Collection/Offers/Paid");
  session.Run(1.5f);
  if (!chosen || !chosen->IsAnimationUnlocked() ||
      ProgressManager::CoinsCount() != coins - AbTestController::LevelAnimationPrice) {
    throw std::runtime_error("the animation was not bought: coins " + std::to_string(coins) +
                             " -> " + std::to_string(ProgressManager::CoinsCount()));
  }
}

/// A level replayed from its shelf place: its closed box has come to the table and is cut.
void ReachReplay(Session& session) {
  PlayUntil(
      session, [] { return RepeatsAFinishedLocation() && IsHomeReady(); }, kSecondsToARepeat);
  session.Run(1);
  OpenCollectionByItsButton(session);
  session.Run(1.5f);
  // One on the location of the level in progress, whose saved record the replay must leave.
  const std::string inProgress = PlayedLevel()->GetLocationChunk()->LocationKey();
  SelectModel(session,
              [&](LocationChunk& model, int) { return model.LocationKey() == inProgress; });
  TapWhenReady(session, "Collection/Offers/Replay");
  // The video plays to its end untouched.
  session.Run(4);
  PlayOn(session, [] {
    const Ref<Level> level = PlayedLevel();
    return level && level->CurrentLevelState() == LevelState::OpenBox;
  });
  session.Run(1.5f);
}

constexpr const char* kWatchForGoldenPart = "GoldPacketOffer/Watch";
constexpr const char* kDeclineGoldenPart = "GoldPacketOffer/Decline";

/// What a replay must leave as it found it: the level counter, the saved record and the built
/// parts of the level in progress, and what stands on every shelf.
struct Kept {
  int lastCompleted = 0;
  std::string record;
  int builtParts = 0;
  std::vector<std::string> shelves;

  /// Read in the collection just opened, stepping back through every shelf to the oldest, where
  /// it is left.
  static Kept Browse(Session& session, const std::string& key) {
    Kept kept{ProgressManager::LastCompletedLevel(),
              Store::GetString(LocationChunkHelper::SAVED_LOCATION_CHUNK_INFO_PREFIX_KEY + key),
              PlayedLevel()->CompletedChunksCount(),
              {}};
    ExpectShelf(0, "as it opens");
    for (int shelves = 0;; ++shelves) {
      std::string models;
      for (const Ref<LocationChunk>& model : ShownShelf()->ExistedChunks()) {
        models += (model ? model->LocationKey() : std::string("-")) + " ";
      }
      kept.shelves.push_back(models);
      if (!IsTappable("Collection/Next")) break;
      if (shelves > 50) throw std::runtime_error("the shelves do not end");
      TapObject(session, "Collection/Next");
      session.Run(1);
    }
    return kept;
  }
  bool operator==(const Kept&) const = default;

  std::string Describe() const {
    std::string text = "level " + std::to_string(lastCompleted) + ", parts " +
                       std::to_string(builtParts) + ", record '" + record + "', shelves";
    for (const std::string& shelf : shelves) text += " [" + shelf + "]";
    return text;
  }
};

/// Opens the collection from the home screen as it waits for its tap.
void OpenFromHome(Session& session) {
  PlayOn(session, IsHomeReady, 300);
  session.Run(1);
  OpenCollectionByItsButton(session);
  session.Run(1.5f);
}

/// A golden part declined on the way, a part of a later level built, that level's location
/// replayed from its shelf to its win, then the declined golden part: the level in progress goes
/// on where it was, and the shelves stand as before.
void ReachReplayBack(Session& session) {
  PlayUntil(
      session, [] { return IsTappable(kWatchForGoldenPart); }, kSecondsToARepeat);
  const int declinedLevel = ProgressManager::LastCompletedLevel() + 1;
  // Its "no thanks" comes a moment after the offer.
  for (int frame = 0; frame < 600 && !IsTappable(kDeclineGoldenPart); ++frame) session.Step();
  TapObject(session, kDeclineGoldenPart);
  PlayOn(
      session,
      [] {
        const Ref<Level> level = PlayedLevel();
        return RepeatsAFinishedLocation() && level && level->CompletedChunksCount() > 0 &&
               IsHomeReady();
      },
      kSecondsToARepeat);
  const std::string key = PlayedLevel()->GetLocationChunk()->LocationKey();
  OpenFromHome(session);
  const Kept before = Kept::Browse(session, key);

  // The same location as the level in progress, whose record the replay must leave alone.
  SelectModel(session, [&](LocationChunk& model, int) { return model.LocationKey() == key; });
  TapWhenReady(session, "Collection/Offers/Replay");
  // The video plays to its end untouched.
  session.Run(4);
  PlayOn(
      session, [] { return !*CollectionManager::IsPlayingCollectionBox && IsHomeReady(); }, 300);

  OpenFromHome(session);
  ToOldestShelf(session);
  SelectModel(session, [&](LocationChunk& model, int levelNumber) {
    return levelNumber == declinedLevel && model.IsVipChunkAvailable();
  });
  TapObject(session, "Collection/Offers/GoldPack");
  session.Run(4);
  PlayOn(
      session, [] { return !*CollectionManager::IsPlayingCollectionBox && IsHomeReady(); }, 300);
  if (!LocationChunkHelper::IsGoldPacketCompleted(declinedLevel)) {
    throw std::runtime_error("the golden part of level " + std::to_string(declinedLevel) +
                             " was replayed but is not received");
  }

  OpenFromHome(session);
  const Kept after = Kept::Browse(session, key);
  if (!(after == before)) {
    throw std::runtime_error("the replays changed what they should have left: " +
                             before.Describe() + " -> " + after.Describe());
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
