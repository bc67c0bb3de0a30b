#include "level/authoring/model_importer.h"

#include <gmock/gmock.h>

#include "bricks/model_file.h"
#include "engine/assets/asset_files.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelImporterTest : public AppTest {
 protected:
  static std::vector<std::string> Names(const std::vector<Ref<ObjectPart>>& parts) {
    std::vector<std::string> names;
    for (const Ref<ObjectPart>& part : parts) names.push_back(part->object->name);
    return names;
  }
  static std::vector<SideType> Sides(const std::vector<Ref<ObjectPart>>& parts) {
    std::vector<SideType> sides;
    for (const Ref<ObjectPart>& part : parts) sides.push_back(part->sideType);
    return sides;
  }
  static std::vector<size_t> PackSizes(const ObjectModel& model) {
    std::vector<size_t> sizes;
    for (const ObjectPartsPack& pack : model.similarParts) sizes.push_back(pack.objectParts.size());
    return sizes;
  }
  /// Each piece's room in the world, from its collider.
  static std::vector<Bounds> Rooms(const std::vector<Ref<ObjectPart>>& parts) {
    std::vector<Bounds> rooms;
    for (const Ref<ObjectPart>& part : parts) rooms.push_back(part->collider->WorldBounds());
    return rooms;
  }
};

TEST_F(ModelImporterTest, TheHouseKeepsItsLinesAsBuildOrderAndPacksLikePieces) {
  const Template<Chunk> house = Template<Chunk>::Load("models/house");
  ASSERT_TRUE(house);
  EXPECT_TRUE(house->isInstruction);
  EXPECT_EQ(house->chunkComplexityType, ChunkComplexityType::Easy);
  ASSERT_EQ(house->Details().size(), 1u);
  const Detail& detail = *house->Details()[0].detail;
  EXPECT_EQ(house->ParentObject(), detail.object);
  ASSERT_EQ(detail.Parts().size(), 14u);
  EXPECT_EQ(detail.Parts()[0]->object->name, "1_plate-6x4-leaf_up");
  EXPECT_EQ(detail.Parts()[13]->object->name, "14_round-1x1-sun_backward");
  for (size_t i = 0; i < detail.Parts().size(); ++i) {
    EXPECT_EQ(detail.Parts()[i]->object->name.substr(0, std::to_string(i + 1).size() + 1),
              std::to_string(i + 1) + "_");
  }

  // Bricks of one shape, size and colour stand in for each other, whatever their turn.
  const ObjectModel& model = *house->GetObjectModel();
  EXPECT_EQ(model.allObjectParts.size(), 14u);
  EXPECT_THAT(PackSizes(model), ElementsAre(3, 4, 2, 2));
  EXPECT_THAT(Names(model.similarParts[3].objectParts),
              ElementsAre("12_slope-4x2-coral_up", "13_slope-4x2-coral_up"));
  // The lamp hangs on the front of a wall, so it is put on from the front.
  std::vector<SideType> sides(13, SideType::Up);
  sides.push_back(SideType::Backward);
  EXPECT_EQ(Sides(detail.Parts()), sides);
  EXPECT_EQ(model.upDetailTransform->name, "12_slope-4x2-coral_up");
}

TEST_F(ModelImporterTest, SamplesStandOnTheDeskWithEveryPieceOnOneBefore) {
  for (const char* path : {"models/house", "models/tree"}) {
    SCOPED_TRACE(path);
    const Ref<Chunk> chunk = Instantiate(Template<Chunk>::Load(path));
    ASSERT_TRUE(chunk);
    const std::vector<Ref<ObjectPart>>& parts = chunk->Details()[0].detail->Parts();
    ASSERT_GE(parts.size(), 6u);
    ASSERT_LE(parts.size(), 14u);
    const std::vector<Bounds> rooms = Rooms(parts);
    Bounds all;
    for (const Bounds& room : rooms) all.Add(room);
    // Colliders leave a gap of 0.02 between neighbours.
    EXPECT_NEAR(all.min.y, 0.01f, 1e-4f);
    EXPECT_NEAR(all.Center().x, 0, 1e-4f);
    EXPECT_NEAR(all.Center().z, 0, 1e-4f);
    for (size_t i = 0; i < rooms.size(); ++i) {
      bool isJoined = i == 0;
      for (size_t j = 0; j < i; ++j) {
        Bounds grown = rooms[j];
        grown.min -= Vec3(0.03f);
        grown.max += Vec3(0.03f);
        const Vec3 shared = glm::min(rooms[i].max, grown.max) - glm::max(rooms[i].min, grown.min);
        const Vec3 overlap =
            glm::min(rooms[i].max, rooms[j].max) - glm::max(rooms[i].min, rooms[j].min);
        EXPECT_FALSE(overlap.x > 0 && overlap.y > 0 && overlap.z > 0) << i << " and " << j;
        // Touching: close along one axis, a face in common along the other two.
        const int faces = (shared.x > 0.1f) + (shared.y > 0.1f) + (shared.z > 0.1f);
        isJoined |= faces >= 2 && shared.x > 0 && shared.y > 0 && shared.z > 0;
      }
      EXPECT_TRUE(isJoined) << parts[i]->object->name;
    }
    // A piece waits still in its slot until the chunk is generated.
    for (const Ref<ObjectPart>& part : parts) {
      EXPECT_TRUE(part->rigidbody->isKinematic);
      EXPECT_EQ(part->object->layer, kPiecesLayer);
      EXPECT_EQ(part->meshRenderer, part->object->Get<MeshRenderer>());
    }
  }
}

TEST_F(ModelImporterTest, SlotsAreThePiecesPosesInTheModel) {
  const Ref<Chunk> tree = Instantiate(Template<Chunk>::Load("models/tree"));
  const Detail& detail = *tree->Details()[0].detail;
  ASSERT_EQ(detail.partsLocation.size(), detail.Parts().size());
  for (size_t i = 0; i < detail.Parts().size(); ++i) {
    const SceneObject& piece = *detail.Parts()[i]->object;
    EXPECT_EQ(piece.Parent(), detail.object);
    EXPECT_THAT(detail.partsLocation[i].localPosition, IsNear(piece.LocalPosition()));
    EXPECT_THAT(detail.partsLocation[i].scale, IsNear(Vec3(1)));
  }
  // The trunk's second brick sits three plates over its first, a stud and a half from the middle.
  EXPECT_THAT(detail.partsLocation[2].localPosition - detail.partsLocation[1].localPosition,
              IsNear(Vec3(0, 0.48f, 0)));
  // The model root turns about the model's middle: the drag places keep it clear of the desk.
  const Vec3 root = tree->ParentObject()->LocalPosition();
  EXPECT_THAT(root, IsNear(Vec3(0, 14 * 0.16f / 2, 0)));
  EXPECT_THAT(tree->otherDragPosition, IsNear(root));
  EXPECT_THAT(tree->leftRightDragPosition, IsNear(root));
  // Each piece stands on the middle of its foot: the ground plate's is the desk's top.
  EXPECT_THAT(detail.partsLocation[0].localPosition, IsNear(Vec3(0, 0, 0) - root));
}

TEST_F(ModelImporterTest, ABrokenModelNamesItsLineAndBuildsNothing) {
  const struct {
    const char* path;
    const char* message;
  } cases[] = {
      {"models/floating", "models/floating.model:5: it neither rests on nor joins"},
      {"models/crowded", "models/crowded.model:4: it takes room of the piece on line 3"},
      {"models/unknown_colour", "models/unknown_colour.model:3: colour: expected"},
      {"models/unknown_shape", "models/unknown_shape.model:2: the shape 'bolt' has no height"},
      {"models/derived_setting", "models/derived_setting.model:1: details: comes from the pieces"},
      {"models/wrong_setting", "models/wrong_setting.model:1: "},
  };
  for (const auto& [path, message] : cases) {
    try {
      Template<Chunk>::Load(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), HasSubstr(message));
    }
  }
  // A file that failed leaves no template behind: asking again fails again.
  EXPECT_THROW(Template<Chunk>::Load("models/floating"), AssetError);
}

TEST_F(ModelImporterTest, SettingsLinesSetTheChunksFields) {
  const Template<Chunk> chunk = Template<Chunk>::Load("models/overrides");
  ASSERT_TRUE(chunk);
  EXPECT_EQ(chunk->OverridenObjectPartScale(), 0.5f);
  EXPECT_THAT(chunk->leftRightDragPosition, IsNear(Vec3(1, 2, 3)));
  EXPECT_EQ(chunk->chunkGroup, ChunkGroup::C);
  // A piece with a height of its own, and a side as written.
  const ObjectPart& column = *chunk->Details()[0].detail->Parts()[1];
  EXPECT_EQ(column.object->name, "2_brick-1x1x9-stone_left");
  EXPECT_EQ(column.sideType, SideType::Left);
  EXPECT_THAT(column.collider->WorldBounds().Size(), IsNear(Vec3(0.38f, 1.42f, 0.38f)));
}

}  // namespace
}  // namespace toyshelf
