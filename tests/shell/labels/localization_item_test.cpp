/*
 * Checks how labels get their words from the language table and how the authoring side derives a
 * label's code. The table has to be read in before the labels are spawned, as they fill themselves
 * while being made. A code that the table lacks is shown as it is. Labels on a canvas are also
 * made to shrink into their box, while world labels keep their authored size.
 */
#include "shell/labels/localization_item.h"

#include "engine/ui/text.h"
#include "shell/labels/load_language_config.h"
#include "shell/labels/localization_key.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

constexpr const char* kTable =
    R"({"game_messages": [{"code": "menuwindow_taptostart", "text_zh": "点一下，开始吧"}]})";

// Three cases in one tree: a known code with a fixed size, an unknown code, and a label that
// already has its own size limits.
constexpr const char* kLabels = R"(
name: Labels
Canvas: {}
children:
  - name: Known
    UiRect: {sizeDelta: [300, 80]}
    Text: {text: Tap to start, fontSize: 40}
    LocalizationItem: {key: menuwindow_taptostart}
  - name: Unknown
    UiRect: {sizeDelta: [300, 80]}
    Text: {fontSize: 40}
    LocalizationItem: {key: menuwindow_nosuchcode}
  - name: Fitted
    UiRect: {sizeDelta: [300, 80]}
    Text: {fontSize: 40, isAutoSize: true, minFontSize: 12, maxFontSize: 30}
    LocalizationItem: {key: menuwindow_taptostart}
)";

class LocalizationItemTest : public AppTest {
 protected:
  static Ref<Text> Label(const Ref<SceneObject>& labels, const char* name) {
    return labels->Find(name)->Get<Text>();
  }
};

TEST_F(LocalizationItemTest, FillsFromTheTableAndShowsUnknownCodes) {
  LoadLanguageConfig::initLocal(kTable);
  const Ref<SceneObject> labels = Spawn(kLabels);
  EXPECT_EQ(Label(labels, "Known")->text, "点一下，开始吧");
  EXPECT_EQ(Label(labels, "Unknown")->text, "menuwindow_nosuchcode");

  // A label is made to fit its box, no larger than authored; one that fits keeps its limits.
  EXPECT_TRUE(Label(labels, "Known")->isAutoSize);
  // A label authored at a fixed size of 40 gets limits of 4 and 40; one that was already fitting
  // keeps its 12 and 30.
  EXPECT_EQ(Label(labels, "Known")->minFontSize, 4);
  EXPECT_EQ(Label(labels, "Known")->maxFontSize, 40);
  EXPECT_EQ(Label(labels, "Fitted")->minFontSize, 12);
  EXPECT_EQ(Label(labels, "Fitted")->maxFontSize, 30);
}

TEST_F(LocalizationItemTest, WithoutATableEveryLabelShowsItsCode) {
  // The leading space alone makes the text be refused, so even a code that is in it goes unfound.
  LoadLanguageConfig::initLocal(std::string(" ") + kTable);  // Not a table: it must begin with "{".
  const Ref<SceneObject> labels = Spawn(kLabels);
  EXPECT_EQ(Label(labels, "Known")->text, "menuwindow_taptostart");
}

TEST_F(LocalizationItemTest, WorldLabelsFillAndKeepTheirSize) {
  LoadLanguageConfig::initLocal(kTable);
  const Ref<SceneObject> label = Spawn(
      "{name: Sign, Text: {fontSize: 20}, LocalizationItemMeshText: {key: "
      "menuwindow_taptostart}}");
  EXPECT_EQ(label->Get<Text>()->text, "点一下，开始吧");
  EXPECT_FALSE(label->Get<Text>()->isAutoSize);
}

TEST_F(LocalizationItemTest, AuthoringDerivesTheCodeFromTheTreeAndTheText) {
  // As in the authoring tool, on a template, whose labels are not yet filled.
  const Template<> windows = MakeTemplate(R"(
name: Windows
children:
  - name: MenuWindow
    children:
      - {name: Button, children: [{name: Label, Text: {text: "Tap to start!", fontSize: 36}}]}
)");
  const Ref<SceneObject> label = windows->Find("MenuWindow/Button/Label");
  // The code joins the window's name and the text, both in lower case, without spaces or
  // punctuation. Neither the root's name nor the button's goes into it.
  EXPECT_EQ(DeriveLocalizationKey(*label, "Tap to start!"), "menuwindow_taptostart");
  // Chinese characters and digits stay, while the full-width comma and exclamation mark are
  // dropped like the plain ones.
  EXPECT_EQ(DeriveLocalizationKey(*label, "第 3 关，完成！"), "menuwindow_第3关完成");

  const Ref<LocalizationItemMeshText> item = label->Add<LocalizationItemMeshText>();
  // Reset fills the key and turns fitting on with the authored 36 as the upper limit; a world
  // label that is only spawned does neither.
  item->Reset();
  EXPECT_EQ(*Fields::Of(*item).Find<std::string>("key"), "menuwindow_taptostart");
  EXPECT_TRUE(label->Get<Text>()->isAutoSize);
  EXPECT_EQ(label->Get<Text>()->maxFontSize, 36);
}

}  // namespace
}  // namespace toyshelf
