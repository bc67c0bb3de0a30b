#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Button;
class FillingObject;
class FillingObjectPreviewer;
class Image;
class Text;

/// A reward block that fills the picture of the next skin by the settings' step each time it is
/// shown. At 100 percent the skin is presented on a 3D stage and can be taken for a rewarded
/// video, and the next skin starts from 0. It works by itself once it is in a window; with the
/// feature off it hides.
class FillingUiLogic final : public Component {
 public:
  /// The name of the skin's object.
  Event<std::string> OnObjectTaken;
  Event<> OnObjectWillShown;
  Event<> OnObjectShown;

  void Describe(Fields& fields) override;

  void SetAdsPlacement(std::string placement) { adsPlacement = std::move(placement); }
  /// Records the presented skin as taken and switches the block to its preview.
  void ObjectTaken();

  bool IsSkinWillShown() const { return isSkinWillShown; }
  Ref<FillingObjectPreviewer> Previewer() const { return fillingObjectPreviewer; }

 private:
  void OnStart() override;
  void OnDestroy() override;
  void ShowPercents(int value);
  void BuyButton_OnClick();

  Ref<Image> backgroundImage;
  Ref<Image> fillableImage;
  Ref<Text> percentText;
  AnimationInfo fillAnimationInfo;
  Ref<SceneObject> mainObject;
  Ref<Button> buyButton;
  Template<FillingObjectPreviewer> fillingObjectPreviewerPrefab;
  Ref<SceneObject> fillingInfo;
  Ref<SceneObject> previewInfo;

  Template<FillingObject> fillingObject;
  Ref<FillingObjectPreviewer> fillingObjectPreviewer;
  std::string adsPlacement;
  bool isSkinWillShown = false;
};

}  // namespace toyshelf
