/*
 * Shows the reward block again and again, as a player would meet it, and checks the percentage on
 * its label, the skin it presents and what is left in the store. Progress lives in the store and
 * not in the block, so a newly spawned block goes on where the last one stopped. The settings
 * object decides which skin is being filled and keeps the list of taken ones.
 */
#include "mechanics/filling/filling_ui_logic.h"

#include "engine/host/store.h"
#include "engine/ui/text.h"
#include "mechanics/filling/filling_object.h"
#include "mechanics/filling/filling_object_previewer.h"
#include "mechanics/filling/filling_settings.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

/// The reward block of the game's templates in a canvas, with the game's two skins and a step of
/// 30 percent.
class FillingUiLogicTest : public AppTest {
 protected:
  /// The block comes up, fills for a while and is put away again.
  Ref<FillingUiLogic> ShowBlock() {
    const Ref<SceneObject> canvas = Spawn(
        "name: Ui\nCanvas: {referenceResolution: [1080, 1920]}\nchildren:\n"
        "  - use: filling/filling_block\n");
    const Ref<FillingUiLogic> block = canvas->GetInChildren<FillingUiLogic>();
    // The label is read right after this, so the time has to cover the whole filling.
    Run(2);
    return block;
  }
  static std::string Percent(const Ref<FillingUiLogic>& block) {
    return block->object->Find("Filling/Percent/Label")->Get<Text>()->text;
  }
  FillingSettings& Settings() { return *FillingSettings::Instance(); }
};

TEST_F(FillingUiLogicTest, EachShowingFillsAStepAndTheFullSkinIsPresentedThenTheNextStarts) {
  // The fourth step would reach 120 and is capped at 100, which is what makes the skin count as
  // full.
  const std::vector<std::string> shown = {"30%", "60%", "90%", "100%"};
  for (size_t showing = 0; showing < shown.size(); ++showing) {
    const Ref<FillingUiLogic> block = ShowBlock();
    EXPECT_EQ(Percent(block), shown[showing]);
    const bool isLast = showing + 1 == shown.size();
    EXPECT_EQ(block->IsSkinWillShown(), isLast);
    EXPECT_EQ(static_cast<bool>(block->Previewer()), isLast);
    if (isLast) {
      EXPECT_EQ(block->Previewer()->Skin()->object->name, "Robot");
    }
    // The parent is the canvas spawned by `ShowBlock`, so the whole interface goes and the next
    // showing starts with a new one.
    Destroy(block->object->Parent());
    Step();
  }
  EXPECT_EQ(Store::GetInt(FillingSettings::PERCENTS_COUNT_KEY), 0);
  EXPECT_EQ(Store::GetInt(FillingSettings::CURRENT_FILLING_OBJECT_INDEX_KEY), 1);
  // Starts at -1 so that the 0 expected below can come only from the call.
  int percents = -1;
  EXPECT_EQ(Settings().GetObject(percents), Settings().fillingObjects[1]);
  EXPECT_EQ(percents, 0);
  // The previewer went with its block.
  EXPECT_TRUE(Scenes::FindAll<FillingObjectPreviewer>().empty());
}

TEST_F(FillingUiLogicTest, WithOneSkinTheSameSkinFillsAgainAfterItWasPresented) {
  Settings().fillingObjects.resize(1);
  // One step from 90 passes 100, so a single showing is enough to complete the skin. With one
  // entry in the list, the next skin is the first one again.
  Store::SetInt(FillingSettings::PERCENTS_COUNT_KEY, 90);
  ShowBlock();
  int percents = -1;
  EXPECT_EQ(Settings().GetObject(percents), Settings().fillingObjects[0]);
  EXPECT_EQ(percents, 0);
}

TEST_F(FillingUiLogicTest, WithTheFeatureOffTheBlockHidesAndNothingIsSaved) {
  Settings().isFillingAvailable = false;
  const Ref<FillingUiLogic> block = ShowBlock();
  EXPECT_FALSE(block->object->IsActive());
  // The default of -1 tells a key that was never written from a saved 0.
  EXPECT_EQ(Store::GetInt(FillingSettings::PERCENTS_COUNT_KEY, -1), -1);
}

TEST_F(FillingUiLogicTest, TakenSkinsAreListedWithoutALeadingComma) {
  EXPECT_EQ(Settings().GetLastTakenSkinIndex(), -1);
  Settings().SkinTaken(Settings().fillingObjects[1]);
  EXPECT_EQ(Store::GetString(FillingSettings::TAKEN_SKIN_INDEXES_KEY), "1");
  Settings().SkinTaken(Settings().fillingObjects[0]);
  // An empty template is not in the list of skins and adds nothing to the saved text.
  Settings().SkinTaken(Template<FillingObject>());
  EXPECT_EQ(Store::GetString(FillingSettings::TAKEN_SKIN_INDEXES_KEY), "1,0");
  // The last entry of "1,0" counts, not the highest index.
  EXPECT_EQ(Settings().GetLastTakenSkinIndex(), 0);

  // Taken only once presented.
  Store::SetInt(FillingSettings::PERCENTS_COUNT_KEY, 80);
  // From 80 a step of 30 fills the skin, so there is a presented one to take.
  const Ref<FillingUiLogic> block = ShowBlock();
  std::string taken;
  block->OnObjectTaken.Subscribe(&listener, [&taken](std::string name) { taken = name; });
  block->ObjectTaken();
  EXPECT_EQ(taken, "Robot");
  // The first skin was listed already and is added again: the list keeps duplicates, in the order
  // of taking.
  EXPECT_EQ(Store::GetString(FillingSettings::TAKEN_SKIN_INDEXES_KEY), "1,0,0");
}

}  // namespace
}  // namespace toyshelf
