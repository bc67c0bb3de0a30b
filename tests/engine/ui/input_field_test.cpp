/*
 * Feeds typed text and keys to a field and checks what it accepts, when it holds focus and what it
 * reports at the end of an edit. Text reaches the field only between a tap on it and Enter or a
 * press elsewhere.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace toyshelf {
namespace {

constexpr const char* kCanvas = R"(
name: Canvas
Canvas: {referenceResolution: [540, 960]}
children:
  - name: Field
    UiRect: {sizeDelta: [300, 60]}
    Image: {}
    InputField: {textView: Field/Value, placeholder: Field/Hint, characterLimit: 4}
    children:
      - name: Value
        UiRect: {}
        Text: {catchesPointer: false}
      - name: Hint
        UiRect: {}
        Text: {text: "Level", catchesPointer: false}
)";

constexpr Vec2 kField{270, 480};

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() : field(Spawn(kCanvas)->Find("Field")->Get<InputField>()) {
    field->OnEndEdit.Subscribe(&listener, [this](std::string text) { ended.push_back(text); });
  }

  void Type(std::string_view text) {
    InputFeed::Text(text);
    Frame();
  }
  // Runs a frame with the key down and another with it up, so that calling it twice in a row makes
  // two separate presses.
  void Key(KeyCode key) {
    InputFeed::Key(key, true);
    Frame();
    InputFeed::Key(key, false);
    Frame();
  }

  Ref<InputField> field;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapGivesItTheKeysUntilEnter) {
  Type("ignored");
  EXPECT_EQ(field->Value(), "");
  EXPECT_TRUE(field->placeholder->IsActiveSelf());

  Tap(kField);
  EXPECT_TRUE(InputField::IsAnyFocused());
  // The hint goes as soon as the field has focus, even while the value is still empty.
  EXPECT_FALSE(field->placeholder->IsActiveSelf());
  Type("拼搭");
  Type("ab");
  // The limit of 4 counts characters, not bytes: the two Chinese ones take six bytes in UTF-8 but
  // leave room for "ab". Nothing is left for "cd".
  Type("cd");
  EXPECT_EQ(field->Value(), "拼搭ab");
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->Value(), "拼搭a");
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->Value(), "拼");
  Key(KeyCode::Enter);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_THAT(ended, testing::ElementsAre("拼"));
  EXPECT_EQ(field->textView->text, "拼");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndNumbersKeepToDigits) {
  field->contentType = ContentType::Integer;
  Tap(kField);
  // The letter and the point are dropped one by one and the rest is kept, which just fills the
  // limit of four.
  Type("-1a2.3");
  EXPECT_EQ(field->Value(), "-123");
  Tap({20, 20});
  EXPECT_FALSE(InputField::IsAnyFocused());
  EXPECT_THAT(ended, testing::ElementsAre("-123"));

  field->contentType = ContentType::Decimal;
  // The filter holds for values set from code as well; a second decimal point is dropped.
  field->SetValue("1.5.2");
  EXPECT_EQ(field->Value(), "1.52");
}

}  // namespace
}  // namespace toyshelf
