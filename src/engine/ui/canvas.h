#pragma once

#include <optional>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Graphic;

/// The top of a tree of UI that is drawn over the cameras, children over parents. It fills the
/// screen, scaled so that at least `referenceResolution` units fit each way. Its object carries the
/// root rect, which it adds if it is missing, and stands at the top of its scene.
class Canvas final : public Component, public OverlaySource {
 public:
  void Describe(Fields& fields) override;

  /// Pixels to a canvas unit.
  float ScaleFactor() const;
  void SetReferenceResolution(Vec2 value);
  Vec2 ReferenceResolution() const { return referenceResolution; }
  /// In canvas units.
  Vec2 Size() const;

  /// The graphics that catch the pointer at a screen point, the topmost first.
  std::vector<Ref<Graphic>> Raycast(Vec2 screenPoint);
  /// Lays out and places every rect beneath it now.
  void Refresh();
  /// The running canvases, the one drawn last first.
  static std::vector<Ref<Canvas>> Topmost();
  /// The canvas that an object is drawn by; absent outside any.
  static Ref<Canvas> Of(const SceneObject& object);

  int Order() const override { return sortingOrder; }
  void Gather(std::vector<OverlayItem>& items) const override;

  /// A higher canvas is drawn over a lower one, and gets the pointer first.
  int sortingOrder = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { Refresh(); }

  Vec2 referenceResolution{1080, 1920};
};

/// Fades, and opens or closes to the pointer, everything on and beneath its object. Groups within
/// groups multiply their alphas, and any one that is not interactable or does not block makes all
/// beneath it so.
class CanvasGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  float alpha = 1;
  bool isInteractable = true;
  bool blocksPointer = true;
};

/// Cuts away what is drawn beneath its object outside its rect, and keeps the pointer from hitting
/// it there: the window of a scroll list.
class RectClip final : public Component {
 public:
  void Describe(Fields&) override {}
};

/// What the groups and clips above an object make of it.
struct UiSurroundings {
  float alpha = 1;
  bool isInteractable = true;
  bool blocksPointer = true;
  std::optional<Rect> clip;  ///< In screen pixels.

  static UiSurroundings Of(const SceneObject& object);
  /// Adds what this object's own groups and clips do.
  void Take(const SceneObject& object);
};

}  // namespace toyshelf
