/*
 * Registers the component, whose press and release handlers fire per-instance events.
 */
#include "shell/input/local_touch_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(LocalTouchController);

}  // namespace toyshelf
