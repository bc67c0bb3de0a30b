#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace toyshelf {

class Image;
class Text;
class UiRect;

/// Makes its rect as large as the UI canvas and 100 canvas units more each way: a backdrop that no
/// screen shape shows the edge of.
class ScreenSizeUiElement final : public Component {
 public:
  void Describe(Fields& fields) override { fields("rectTransform", rectTransform); }

 private:
  void OnStart() override;

  Ref<UiRect> rectTransform;
};

/// Takes its object away from every run but a platform test.
class DestroyOnRelease final : public Component {
 private:
  void OnStart() override;
};

/// Catches the pointer over its rect and draws nothing.
class NonGraphicTouchArea final : public Graphic {};

/// A text with copies behind it for a shadow: every one of them shows the same words.
class ShadowText final : public Component {
 public:
  void Describe(Fields& fields) override { fields("texts", texts); }
  void SetText(const std::string& text);

 private:
  std::vector<Ref<Text>> texts;
};

}  // namespace toyshelf
