#include "engine/render/overlay.h"

#include "engine/render/gpu/textures.h"
#include "render_test.h"

namespace toyshelf {
namespace {

/// Draws the items it is given over everything.
class Items final : public OverlaySource {
 public:
  explicit Items(std::vector<OverlayItem> items) : items(std::move(items)) { Show(); }
  int Order() const override { return 0; }
  void Gather(std::vector<OverlayItem>& out) const override {
    out.insert(out.end(), items.begin(), items.end());
  }

 private:
  std::vector<OverlayItem> items;
};

Geometry Square(Rect rect, Color colour) {
  Geometry geometry;
  const Vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
  const Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i)
    geometry.vertices.push_back({Vec3(corners[i], 0), kUp, uvs[i], colour});
  geometry.indices = {0, 1, 2, 0, 2, 3};
  return geometry;
}

class OverlayTest : public RenderTest {};

TEST_F(OverlayTest, ClipsAndDrawsCoverageInTheVertexColour) {
  SpawnDesk();
  // Letters hold coverage in red: none in the left half, all in the right.
  const auto glyphs =
      Texture::FromPixels(4, 1, {0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255});
  const Items overlay({
      {nullptr, false, Square({{0, 0}, {540, 960}}, kWhite), Rect{{100, 100}, {300, 400}}},
      {glyphs, true, Square({{0, 600}, {540, 800}}, Color{0, 0.5f, 1, 1})},
  });
  const Picture picture = Draw("overlay");
  EXPECT_EQ(At(picture, {200, 250}), kWhite);
  EXPECT_NE(At(picture, {50, 250}), kWhite) << "clipped off";
  EXPECT_NE(At(picture, {200, 450}), kWhite) << "clipped off";
  const Color covered = At(picture, {420, 700});
  EXPECT_NEAR(covered.g, 0.5f, 0.02f);
  EXPECT_NEAR(covered.b, 1, 0.02f);
  const Color bare = At(picture, {100, 700});
  EXPECT_GT(bare.r, 0.3f) << "the desk shows where there is no coverage";
}

TEST_F(OverlayTest, AShapeClearAtEveryCornerIsNotDrawn) {
  SpawnDesk();
  Draw("overlay_none");
  const int bare = Graphics::Stats().drawCalls;
  const Items overlay({
      {nullptr, false, Square({{0, 0}, {540, 960}}, Color{0.2f, 0.1f, 0.3f, 0}),
       Rect{{0, 0}, {540, 900}}},
      {nullptr, false, Square({{0, 0}, {100, 100}}, Color{1, 1, 1, 0.5f})},
  });
  Draw("overlay_clear");
  EXPECT_EQ(Graphics::Stats().drawCalls, bare + 1);
}

TEST_F(OverlayTest, APictureDrawnSmallShowsTheAverageOfItsPixels) {
  SpawnDesk();
  // Black and white pixels by turns, drawn at a twentieth of their size. Sampled off the centre of
  // its pixel, the picture itself would give mostly one of the two.
  std::vector<uint8_t> checks;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const uint8_t value = (x + y) % 2 ? 255 : 0;
      checks.insert(checks.end(), {value, value, value, 255});
    }
  }
  const Items overlay(
      {{Texture::FromPixels(64, 64, checks), false, Square({{300, 100}, {303, 103}}, kWhite)}});
  const Picture picture = Draw("overlay_small");
  EXPECT_NEAR(At(picture, {300, 100}).r, 0.5f, 0.03f);
}

TEST(HalfSize, AveragesEachTwoByTwoAndKeepsALoneRowOrColumn) {
  // Two by two RGBA pixels: the red and green of each differ.
  const std::vector<uint8_t> square = {0,   10, 0, 255, 100, 20, 0, 255,
                                       200, 30, 0, 255, 255, 41, 0, 0};
  EXPECT_EQ(gpu::HalfSize(square, 2, 2), (std::vector<uint8_t>{139, 25, 0, 191}));
  // Three wide: the third column falls away, as the smaller level is one wide.
  const std::vector<uint8_t> row = {10, 0, 0, 0, 20, 0, 0, 0, 90, 0, 0, 0};
  EXPECT_EQ(gpu::HalfSize(row, 3, 1), (std::vector<uint8_t>{15, 0, 0, 0}));
  // One high: the row is counted twice.
  const std::vector<uint8_t> pair = {0, 0, 0, 0, 3, 0, 0, 0};
  EXPECT_EQ(gpu::HalfSize(pair, 2, 1), (std::vector<uint8_t>{2, 0, 0, 0}));
}

}  // namespace
}  // namespace toyshelf
