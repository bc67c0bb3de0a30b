#include <stdexcept>
#include <string>

#include "collection/minifigures/minifigure_holder.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "level/location/location_chunk.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/object_part.h"
#include "playtest/play/road.h"
#include "playtest/play/screen.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/stops/groups.h"

namespace toyshelf::playtest {
namespace {

constexpr const char* kDeveloper = "DebugScreen/Panel/Body/List/Content/";

void OpenDeveloperWindow(Session& session) {
  PressKey(session, KeyCode::F1);
  session.Run(0.5f);
}

void Type(Session& session, const std::string& field, const std::string& text) {
  TapObject(session, kDeveloper + field);
  TypeText(session, text);
  PressKey(session, KeyCode::Enter);
}

/// In a developer run, the developer window brings the player to the second level and the rank
/// that opens the figures, with coins to spend, and turns the figures on; the home screen's button
/// opens them: the animal series' shelf with its window.
void ReachFigures(Session& session) {
  ReachGameAsDeveloper(session);
  OpenDeveloperWindow(session);
  Type(session, "Level/Field", "2");
  TapObject(session, std::string(kDeveloper) + "Level/Set");
  session.Run(2);
  OpenDeveloperWindow(session);
  for (int rank = 0; rank < 3; ++rank) {
    TapObject(session, std::string(kDeveloper) + "Shortcuts/Rank");
    session.Run(0.2f);
  }
  Type(session, "Coins/Field", "500");
  TapObject(session, std::string(kDeveloper) + "Coins/Add");
  // Switching them on loads the game scene again, which shows the new rank; a save that has them on
  // already is loaded again by the level's button.
  const std::string figures = std::string(kDeveloper) + "Switches/Figures";
  const bool isOn = static_cast<bool>(FindActive(figures + "/Track/On"));
  if (isOn) {
    Type(session, "Level/Field", "2");
    TapObject(session, std::string(kDeveloper) + "Level/Set");
  } else {
    TapObject(session, figures);
  }
  session.Run(3);
  TapObject(session, "MenuScreen/Safe/Menu/Figures");
  session.Run(3);
}

/// The figure that stands built on a shelf, as the player sees it there.
Ref<SceneObject> BuiltFigure() {
  for (const Ref<MinifigureHolder>& holder : Scenes::FindAll<MinifigureHolder>()) {
    for (MinifigurePlace& place : holder->MinifigurePlaces()) {
      if (!place.minifigure) continue;
      const std::vector<bool>& built = place.minifigure->GetSavedLocationInfo().isCompletedChunks;
      if (!built.empty() && built.front()) return place.minifigure->object;
    }
  }
  throw std::runtime_error("no figure is built");
}

/// Buys the next figure of the shelf shown, opens its packet and builds it piece by piece, and
/// presses it into its place, until the figures' window is back.
void BuyAndBuildFigure(Session& session) {
  TapObject(session, "MinifigureScreen/Safe/BuySlot/Buy");
  session.Run(2);
  // The packet waits over the table for a tap.
  TapAt(session, Middle());
  session.Run(1.5f);
  for (int look = 0; look < 400; ++look) {
    if (IsTappable("MinifigureScreen/Safe/BrowseSlot/Browse")) return;
    bool isPressing = false;
    for (const Ref<BaseVarnockLevelMechanics>& connect :
         Scenes::FindAll<BaseVarnockLevelMechanics>()) {
      isPressing = isPressing || connect->IsConnectMechanicActive();
    }
    if (isPressing) {
      PressModelIn(session);
    } else if (!OpenPacket(session) && !TapNeededPiece(session)) {
      session.Run(0.25f);
    }
  }
  throw std::runtime_error("the figure was not built");
}

}  // namespace

std::vector<Stop> FigureStops() {
  return {
      {"minifigures", ReachFigures},
      // The figure just built, close up on its shelf from the window's own collection.
      {"minifigure_view",
       [](Session& session) {
         ReachFigures(session);
         BuyAndBuildFigure(session);
         session.Run(1);
         TapObject(session, "MinifigureScreen/Safe/BrowseSlot/Browse");
         session.Run(1.5f);
         // On its body, above the board it stands on.
         const Vec3 body = BuiltFigure()->Position() + Vec3(0, 0.6f, 0);
         const Vec3 at = Camera::Main()->WorldToScreenPoint(body);
         TapAt(session, {at.x, at.y});
         session.Run(1.5f);
       }},
  };
}

}  // namespace toyshelf::playtest
