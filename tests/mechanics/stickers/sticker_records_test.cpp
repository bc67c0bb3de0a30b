/*
 * Saves sticker records to the store, has them put back onto a farm's pieces, and checks two
 * outcomes separately: which stickers come back in the returned list, and which are really stuck.
 * The store key and the restoring call both use the number 4, so the two must change together.
 */
#include <gmock/gmock.h>

#include "engine/host/store.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class StickerRecordsTest : public AppTest {};

TEST_F(StickerRecordsTest, PutsBackWholeRecordsOnTheirPiecesAndCountsThoseItCannot) {
  const Ref<LocationChunk> farm = Instantiate(Template<LocationChunk>::Load("locations/farm"));
  Step();
  struct Case {
    const char* record;  ///< Null for none saved.
    bool isCounted, isApplied;
  };
  // A whole record has eleven fields: object index, piece index, three of position, three of turn,
  // then three more. The first case means object 0, piece 1, at (0.1, 0.2, 0.3), turned 90 about
  // y. Indices that match nothing, such as 7 or 999, still count; a five-field record does not.
  const std::vector<Case> cases = {
      {"0;1;0.1;0.2;0.3;0;90;0;1;1;1", true, true},
      {"-1;1;0;0;0;0;0;0;1;1;1", true, false},
      {"7;1;0;0;0;0;0;0;1;1;1", true, false},
      {"0;999;0;0;0;0;0;0;1;1;1", true, false},
      {"0;1;0;0;0", false, false},
      {"", false, false},
      {nullptr, false, false},
  };
  std::vector<Ref<Sticker>> stickers;
  for (size_t i = 0; i < cases.size(); ++i) {
    stickers.push_back(Instantiate(Template<Sticker>::Load("stickers/sticker")));
    if (cases[i].record) {
      Store::SetString(LocationChunkHelper::StickerKey(4, int(i)), cases[i].record);
    }
  }
  Step();
  const std::vector<Ref<Sticker>> restored =
      LocationChunkHelper::CreateStickerOnChunk(stickers, farm->ChunksByObjects(), 4);

  const Ref<ObjectPart> piece = farm->ChunksByObjects()[0].objectModel->AllObjectParts()[1];
  for (size_t i = 0; i < cases.size(); ++i) {
    // Counting, rather than looking for one match, also fails a sticker that is returned twice.
    EXPECT_EQ(std::ranges::count(restored, stickers[i]), cases[i].isCounted ? 1 : 0) << i;
    EXPECT_EQ(stickers[i]->GetStickerState() == StickerState::Sticked, cases[i].isApplied) << i;
  }
  EXPECT_EQ(stickers[0]->DependedObjectPart(), piece);
  EXPECT_EQ(stickers[0]->object->Parent(), piece->object);
  EXPECT_NEAR(glm::distance(stickers[0]->object->LocalPosition(), Vec3(0.1f, 0.2f, 0.3f)), 0,
              1e-5f);
  EXPECT_NEAR(stickers[0]->object->LocalEulerAngles().y, 90, 1e-3f);
}

}  // namespace
}  // namespace toyshelf
