/*
 * Builds the option list afresh on each opening and destroys it on closing. A click toggles
 * between `Open` and `Close`; a click on an option goes through `SetValue`, which clamps the
 * index, updates the caption and raises the event, and then closes. `list` refers to the cover,
 * the parent of all the rest, and doubles as the open flag.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {
namespace {

Ref<UiRect> AddRect(const Ref<SceneObject>& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                    Vec2 position, Vec2 sizeDelta) {
  const Ref<UiRect> rect = object->Add<UiRect>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(sizeDelta);
  rect->SetAnchoredPosition(position);
  return rect;
}

}  // namespace

void Dropdown::Describe(Fields& fields) {
  fields("options", options)("value", value)("caption", caption)("optionHeight", optionHeight)(
      "listColor", listColor)("chosenColor", chosenColor)("isInteractable", isInteractable);
}

void Dropdown::OnCreate() { ShowCaption(); }

void Dropdown::SetValue(int index, bool isNotifying) {
  // With no options the upper bound is still 0, as `std::clamp` needs a range that is not
  // reversed. With three options, 7 becomes 2, which is no change if 2 was chosen already.
  index = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
  const bool isChange = index != value;
  value = index;
  ShowCaption();
  if (isChange && isNotifying) OnValueChanged(value);
}

void Dropdown::ShowCaption() {
  // `Describe` hands out `value` past the clamp in `SetValue`, so the range is checked here;
  // outside it the caption keeps its text.
  if (caption && value >= 0 && value < static_cast<int>(options.size())) {
    caption->text = options[value];
  }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!isInteractable || !UiSurroundings::Of(*object).isInteractable) return;
  IsOpen() ? Close() : Open();
}

void Dropdown::Open() {
  const Ref<Canvas> canvas = Canvas::Of(*object);
  const Ref<UiRect> own = object->Get<UiRect>();
  if (IsOpen() || !canvas || !own || options.empty()) return;

  // A cover over the whole canvas that closes the list when it is tapped.
  const Ref<SceneObject> cover = SceneObject::Create(object->name + " list", canvas->object);
  AddRect(cover, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(), Vec2());
  // `Canvas::Raycast` finds only graphics, so the cover needs one to catch taps, though it is
  // clear.
  cover->Add<Graphic>([](Graphic& graphic) { graphic.color = kClear; });
  cover->Add<Button>([](Button& button) { button.pressedScale = 1; })
      ->OnClick.Subscribe(this, &Dropdown::Close);
  list = cover;

  // The options hang from the bottom of the drop-down, as wide as it is.
  const Rect screen = own->ScreenRect();
  const float scale = canvas->ScaleFactor();
  // From the cover's lower left corner to the drop-down's, in canvas units: 200 by 900 pixels at
  // scale 2 is 100 by 450. The panel's pivot, its top left corner, goes there.
  const Vec2 top =
      (Vec2(screen.min.x, screen.min.y) - cover->Get<UiRect>()->ScreenRect().min) / scale;
  const Ref<SceneObject> panel = SceneObject::Create("Options", cover);
  const float width = screen.Size().x / scale;
  AddRect(panel, Vec2(0), Vec2(0), Vec2(0, 1), top,
          Vec2(width, optionHeight * static_cast<float>(options.size())));
  panel->Add<Image>([&](Image& image) { image.color = listColor; });
  panel->Add<VerticalLayout>([](VerticalLayout& layout) { layout.stretchesChildren = true; });

  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    const Ref<SceneObject> option = SceneObject::Create(options[index], panel);
    AddRect(option, Vec2(0, 1), Vec2(0, 1), Vec2(0.5f), Vec2(), Vec2(width, optionHeight));
    option->Add<Image>(
        [&](Image& image) { image.color = index == value ? chosenColor : listColor; });
    option->Add<Button>([](Button& button) { button.pressedScale = 1; })
        ->OnClick.Subscribe(this, [this, index] {
          SetValue(index);
          Close();
        });
    const Ref<SceneObject> label = SceneObject::Create("Label", option);
    // With stretched anchors the size is a difference: at an option height of 60 the label is 30
    // narrower than its option, 15 on each side.
    AddRect(label, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(), Vec2(-optionHeight / 2, 0));
    label->Add<Text>([&](Text& text) {
      text.text = options[index];
      text.catchesPointer = false;
      text.alignment = Align::Left;
      if (caption) {
        text.fontSize = caption->AppliedFontSize();
        text.color = caption->color;
        text.style = caption->style;
        text.isBold = caption->isBold;
      }
    });
  }
  // Gives the new rects their places now instead of at the next late update.
  canvas->Refresh();
}

void Dropdown::Close() {
  if (list) Destroy(list);
  list = {};
}

REGISTER_COMPONENT(Dropdown);

}  // namespace toyshelf
