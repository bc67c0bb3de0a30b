/*
 * A joint only holds its settings here and enters or leaves the current `Space` as it is enabled
 * or disabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/space.h"

namespace toyshelf {

Joint::~Joint() = default;

void Joint::Describe(Fields& fields) {
  fields("connectedBody", connectedBody)("anchor", anchor)("axis", axis)("swingLimit", swingLimit)(
      "twistLimit", twistLimit);
}

void Joint::OnEnable() { Space::Current().Add(*this); }
void Joint::OnDisable() { Space::Current().Remove(*this); }

REGISTER_COMPONENT(Joint);

}  // namespace toyshelf
