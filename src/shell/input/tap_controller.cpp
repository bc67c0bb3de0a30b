/*
 * Registers the component, whose pointer handlers fire events shared by all instances.
 */
#include "shell/input/tap_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(TapController);

}  // namespace toyshelf
