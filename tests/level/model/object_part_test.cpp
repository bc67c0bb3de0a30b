/*
 * Checks the backlight of a piece with two materials, which blink in turn and settle on their base
 * colours when stopped.
 */
#include "level/model/object_part.h"

#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "shell/helpers/animation_info.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class ObjectPartTest : public AppTest {};

TEST_F(ObjectPartTest, BlinksEachMaterialAndStopsBackOnItsBaseColour) {
  const Ref<ObjectPart> part = Spawn(R"(
name: 1_lamp_up
MeshRenderer: {mesh: {shape: box}, materials: [{color: "#ff0000"}, {color: "#0000ff"}]}
ObjectPart: {}
)")
                                   ->Get<ObjectPart>();
  // Held by reference, so each later check reads the colours as they are at that moment.
  const auto& materials = part->meshRenderer->materials;
  AnimationInfo step;
  step.duration = 0.5f;
  part->StartBacklightAnimation(step, step, kWhite);
  // Each half second one material changes: red to white, blue to white, and back in turn.
  Run(0.75f);
  // At 0.75 s the first material has finished its step and the second is halfway through its own.
  EXPECT_EQ(materials[0]->color, kWhite);
  EXPECT_NE(materials[1]->color, kWhite);
  Run(0.5f);
  EXPECT_EQ(materials[1]->color, kWhite);
  Run(0.5f);
  EXPECT_EQ(materials[0]->color, Color(1, 0, 0));
  part->StopBacklightAnimation(step);
  Run(0.6f);
  // The stop fades for half a second too, so the colours are exact only after that.
  EXPECT_EQ(materials[0]->color, Color(1, 0, 0));
  EXPECT_EQ(materials[1]->color, Color(0, 0, 1));
  // Blinking must not overwrite the stored base colours, as the stop returns to them.
  EXPECT_THAT(part->BaseColors(), testing::ElementsAre(Color(1, 0, 0), Color(0, 0, 1)));
}

}  // namespace
}  // namespace toyshelf
