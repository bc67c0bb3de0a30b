/*
 * Keeps two image objects in opposite active states and swaps them when the button on this object,
 * added if absent, is clicked.
 */
#include "ui/components/change_image_button_component.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace toyshelf {

REGISTER_COMPONENT(ChangeImageButtonComponent);

void ChangeImageButtonComponent::Describe(Fields& fields) {
  fields("isFirstImage", isFirstImage)("firstImage", firstImage)("secondImage", secondImage);
}

void ChangeImageButtonComponent::OnCreate() {
  button = object->GetOrAdd<Button>();
  button->OnClick.Subscribe(this, [this] { ChangeImage(); });
  // A choice made through ChangeImage before this runs is kept, and the authored default applies
  // only without one.
  if (!isImageSelected) ChangeImage(isFirstImage);
}

void ChangeImageButtonComponent::ChangeImage(bool useFirstImage) {
  if (firstImage) firstImage->object->SetActive(useFirstImage);
  if (secondImage) secondImage->object->SetActive(!useFirstImage);
  isImageSelected = true;
}

void ChangeImageButtonComponent::ChangeImage() {
  // The current state is read from the first image itself, so a change made to it from elsewhere
  // is respected.
  ChangeImage(!(firstImage && firstImage->object->IsActiveSelf()));
}

}  // namespace toyshelf
