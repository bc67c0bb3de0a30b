/*
 * Pours 150 crates onto a floor, runs 300 frames with only the Physics::Update call on the clock,
 * then checks that the crates stayed above the floor, that nearly all sleep and that the average
 * update is short.
 */
#include <chrono>

#include "physics_test.h"

namespace toyshelf {
namespace {

using PileTest = PhysicsTest;

// A packet's worth of pieces poured onto the desk must leave most of the frame to the rest.
TEST_F(PileTest, PouredPiecesStepQuicklyAndFallAsleep) {
  SpawnFloor();
  std::vector<Ref<SceneObject>> pieces;
  for (int i = 0; i < 150; ++i) {
    // Five to a row, each row 0.3 higher and z cycling through three values: crate 7 starts at
    // (0.6, 0.8, 0.3).
    pieces.push_back(SpawnCrate({(i % 5) * 0.3f, 0.5f + (i / 5) * 0.3f, (i / 5 % 3) * 0.3f},
                                i % 2 ? 0.4f : 0.25f));
    pieces.back()->SetEulerAngles({i * 17.0f, i * 31.0f, 0});
  }
  std::chrono::duration<double, std::milli> spent{};
  constexpr int kFrames = 300;
  for (int frame = 0; frame < kFrames; ++frame) {
    app->Step(kFrame);
    const auto start = std::chrono::steady_clock::now();
    Physics::Update();
    spent += std::chrono::steady_clock::now() - start;
  }
  int sleeping = 0;
  for (const Ref<SceneObject>& piece : pieces) {
    EXPECT_GT(piece->Position().y, 0) << piece->Position();
    sleeping += piece->Get<Rigidbody>()->IsSleeping();
  }
  EXPECT_GT(sleeping, 140);
#if !defined(__SANITIZE_ADDRESS__)
  // Left out under AddressSanitizer, whose checks slow the code down.
  EXPECT_LT(spent.count() / kFrames, 2);
#endif
  RecordProperty("physics_ms", std::to_string(spent.count() / kFrames));
}

}  // namespace
}  // namespace toyshelf
