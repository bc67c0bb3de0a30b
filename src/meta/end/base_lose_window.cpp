/*
 * Sets the fixed failure title once the base window is set up, and does without it if no text is
 * assigned.
 */
#include "meta/end/base_lose_window.h"

#include "engine/ui/text.h"
#include "shell/effects/effect_handler.h"

namespace toyshelf {

REGISTER_COMPONENT(BaseLoseWindow);

void BaseLoseWindow::Describe(Fields& fields) {
  BaseEndLevelWindow::Describe(fields);
  fields("loseText", loseText);
}

void BaseLoseWindow::OnCreate() {
  BaseEndLevelWindow::OnCreate();
  if (loseText) loseText->text = LEVEL_LOSED;
}

}  // namespace toyshelf
