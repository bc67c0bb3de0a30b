#include "level/level/scripted_mechanic.h"

namespace toyshelf {

REGISTER_COMPONENT(ScriptedMechanic);

}  // namespace toyshelf
