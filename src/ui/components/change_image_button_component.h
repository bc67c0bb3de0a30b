#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

class Button;
class Image;

/// A button that shows one of two images, and swaps them on each click: the sound and haptics
/// switches.
class ChangeImageButtonComponent final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows the first image exactly when `useFirstImage`.
  void ChangeImage(bool useFirstImage);
  /// Shows the image that is hidden instead of the one that shows.
  void ChangeImage();

 private:
  void OnCreate() override;

  bool isFirstImage = true;
  Ref<Image> firstImage;
  Ref<Image> secondImage;

  Ref<Button> button;
  bool isImageSelected = false;
};

}  // namespace toyshelf
