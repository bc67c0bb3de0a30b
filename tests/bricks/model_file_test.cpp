/*
 * Feeds short model texts to ModelFile::Parse and checks both outcomes. A good text yields header
 * settings and a list of pieces that remember the line they came from; a bad one throws an
 * AssetError that points at the mistake. The texts are inline, so nothing here needs the app
 * fixture or files on disk.
 */
#include "bricks/model_file.h"

#include <gmock/gmock.h>

namespace toyshelf {
namespace {

using testing::HasSubstr;

TEST(ModelFileTest, ReadsSettingsThenOnePieceALine) {
  const ModelFile model = ModelFile::Parse(
      "# A tower.\n"
      "isInstruction: true  # a comment\n"
      "objectPreviewInfo: {scaleCoefficient: 2}\n"
      "\n"
      "plate 2x4   leaf  -1 0 2      # the foot\n"
      "brick 1x2x6 coral  0 1 3 270 left\n"
      "slope 2x2   sky    0 7 3 up\n",
      "tower.model");
  ASSERT_EQ(model.pieces.size(), 3u);
  EXPECT_EQ(model.header.Find("isInstruction")->text, "true");
  EXPECT_EQ(model.header.Find("objectPreviewInfo")->line, 3);

  const ModelPiece& foot = model.pieces[0];
  EXPECT_EQ(foot.line, 5);
  EXPECT_EQ(foot.shape, "plate");
  EXPECT_EQ(foot.colour, "leaf");
  // A size of two numbers leaves the height at 0, and a missing turn reads as 0 as well.
  EXPECT_EQ(std::tuple(foot.width, foot.depth, foot.height), std::tuple(2, 4, 0));
  EXPECT_EQ(std::tuple(foot.x, foot.y, foot.z, foot.turn), std::tuple(-1, 0, 2, 0));
  EXPECT_EQ(foot.side, "");

  const ModelPiece& column = model.pieces[1];
  EXPECT_EQ(std::tuple(column.width, column.depth, column.height), std::tuple(1, 2, 6));
  EXPECT_EQ(std::tuple(column.turn, column.side), std::tuple(270, std::string("left")));
  // A turn of a quarter swaps the footprint.
  EXPECT_EQ(std::tuple(column.SpanX(), column.SpanZ()), std::tuple(2, 1));
  // The turn may be left out before a side: the word straight after the position is then taken as
  // the side.
  EXPECT_EQ(std::tuple(model.pieces[2].turn, model.pieces[2].side),
            std::tuple(0, std::string("up")));
}

TEST(ModelFileTest, ABrokenLineNamesTheFileAndTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"brick 2x4 coral 0 0\n", "m.model:1: a piece is"},
      {"\nbrick 2y4 coral 0 0 0\n", "m.model:2: the size '2y4'"},
      {"brick 0x4 coral 0 0 0\n", "m.model:1: the size '0x4'"},
      {"brick 2x4x1x1 coral 0 0 0\n", "m.model:1: the size"},
      {"brick 2x4 coral 0 a 0\n", "m.model:1: y must be a whole number, not 'a'"},
      {"brick 2x4 coral 0 0 0 45\n", "m.model:1: the turn 45"},
      {"brick 2x4 coral 0 0 0 90 sideways\n", "m.model:1: 'sideways' is no side"},
      {"brick 2x4 coral 0 0 0 90 up 3\n", "m.model:1: '3' is one word too many"},
      {"brick 2x4 coral 0 0 0\nisInstruction: true\n", "m.model:2: settings of the model go"},
      {"# nothing but words\n", "m.model: a model needs at least one piece"},
      {"isInstruction: [true\nbrick 2x4 coral 0 0 0\n", "m.model"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ModelFile::Parse(text, "m.model");
      // Reached only when Parse accepts the broken text; without this line such a case would pass
      // silently.
      ADD_FAILURE() << "read: " << text;
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), HasSubstr(message)) << text;
    }
  }
}

}  // namespace
}  // namespace toyshelf
