/*
 * Subscribes to its button's click when created and answers by reloading the active scene, which
 * puts the pieces back where they started.
 */
#include "app/sample/drop_again_button.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"

namespace toyshelf {

REGISTER_COMPONENT(DropAgainButton);

void DropAgainButton::Describe(Fields& fields) { fields("button", button); }

void DropAgainButton::OnCreate() {
  button->OnClick.Subscribe(this, &DropAgainButton::Button_OnClick);
}

void DropAgainButton::Button_OnClick() { Scenes::Reload(Scenes::Active()); }

}  // namespace toyshelf
