/*
 * Measures the children of rows, columns and grids and puts them in place, and sizes a rect to its
 * content. `PreferredSize` adds up the children, `Arrange` aligns that block in the inner size and
 * gives `PlaceChild` offsets that run right and down, and `Fit` sets the object's own rect from
 * the same measure. Groups and fitters are in `Tracked` between `OnEnable` and `OnDisable`.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/tracked.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {

void LayoutGroup::OnEnable() { Tracked<LayoutGroup>::Add(this); }

void LayoutGroup::OnDisable() { Tracked<LayoutGroup>::Remove(this); }

void ContentSizeFitter::OnEnable() { Tracked<ContentSizeFitter>::Add(this); }

void ContentSizeFitter::OnDisable() { Tracked<ContentSizeFitter>::Remove(this); }

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding)("spacing", spacing)("childAlignment", childAlignment);
}

std::vector<UiRect*> LayoutGroup::Children() const {
  std::vector<UiRect*> children;
  for (int i = 0; i < object->ChildCount(); ++i) {
    SceneObject& child = object->Child(i);
    if (!child.IsActiveSelf()) continue;
    // Only an enabled element can take its object out of the layout.
    if (const Ref<LayoutElement> element = child.Get<LayoutElement>();
        element && element->IsEnabled() && element->ignoreLayout) {
      continue;
    }
    if (const Ref<UiRect> rect = child.Get<UiRect>()) children.push_back(rect.Get());
  }
  return children;
}

Vec2 LayoutGroup::InnerSize() const {
  const Ref<UiRect> rect = object->Get<UiRect>();
  const Vec2 size = rect ? rect->Size() : Vec2();
  return size - Vec2(padding.x + padding.z, padding.y + padding.w);
}

void LayoutGroup::PlaceChild(UiRect& child, Vec2 offset) const {
  // Read before the anchors move, since the size of a stretched child depends on them.
  const Vec2 size = child.Size();
  const Vec2 pivot = child.Pivot();
  child.SetAnchors(Vec2(0, 1), Vec2(0, 1));
  child.SetSizeDelta(size);
  // Up is positive, hence the minus: with 10 of top padding, no offset and a centred pivot, a
  // child 40 high lands at -30.
  child.SetAnchoredPosition(
      {padding.x + offset.x + pivot.x * size.x, -(padding.w + offset.y + (1 - pivot.y) * size.y)});
}

void LinearLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("stretchesChildren", stretchesChildren);
}

Vec2 LinearLayout::PreferredSize() const {
  const int across = 1 - axis;
  Vec2 size;
  const auto children = Children();
  for (const UiRect* child : children) {
    const Vec2 childSize = child->Size();
    size[axis] += childSize[axis];
    size[across] = std::max(size[across], childSize[across]);
  }
  // Widths of 50 and 70 with a spacing of 10 make 130. Without the check, the unsigned count less
  // one would wrap round for an empty group.
  if (!children.empty()) size[axis] += spacing * static_cast<float>(children.size() - 1);
  return size + Vec2(padding.x + padding.z, padding.y + padding.w);
}

void LinearLayout::Arrange() {
  const int across = 1 - axis;
  const Vec2 inner = InnerSize();
  const Vec2 preferred = PreferredSize() - Vec2(padding.x + padding.z, padding.y + padding.w);
  // Offsets run right and down from the top left, so the vertical fraction turns over.
  const Vec2 fractions = AlignFractions(childAlignment);
  const Vec2 lead(fractions.x, 1 - fractions.y);
  // In an inner width of 300, a centred row of 130 starts at 85. A centred row that is too long
  // starts below zero and runs over both ends.
  float along = (inner[axis] - preferred[axis]) * lead[axis];
  for (UiRect* child : Children()) {
    if (stretchesChildren) {
      Vec2 size = child->Size();
      size[across] = inner[across];
      child->SetAnchors(Vec2(0, 1), Vec2(0, 1));
      child->SetSizeDelta(size);
    }
    const Vec2 size = child->Size();
    Vec2 offset;
    offset[axis] = along;
    offset[across] = (inner[across] - size[across]) * lead[across];
    PlaceChild(*child, offset);
    along += size[axis] + spacing;
  }
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", cellSize)("cellSpacing", cellSpacing)("columns", columns);
}

int GridLayout::Columns() const {
  if (columns > 0) return columns;
  // The last cell has no gap after it, so one is added to the width: 320 with cells of 100 and
  // gaps of 10 gives 330 / 110, or 3. The small addition below keeps rounding error from losing a
  // column.
  const float fit = (InnerSize().x + cellSpacing.x) / (cellSize.x + cellSpacing.x);
  return std::max(1, static_cast<int>(std::floor(fit + 1e-4f)));
}

Vec2 GridLayout::PreferredSize() const {
  const int count = static_cast<int>(Children().size());
  // Fewer children than columns count only their own cells, so two in a four-column grid are
  // aligned as a block of two. At least 1 keeps the division below valid.
  const int across = std::min(Columns(), std::max(count, 1));
  const int rows = (count + across - 1) / across;
  const auto span = [](int cells, float cell, float gap) {
    return cells > 0 ? static_cast<float>(cells) * (cell + gap) - gap : 0;
  };
  return Vec2(span(across, cellSize.x, cellSpacing.x), span(rows, cellSize.y, cellSpacing.y)) +
         Vec2(padding.x + padding.z, padding.y + padding.w);
}

void GridLayout::Arrange() {
  const int across = Columns();
  const Vec2 inner = InnerSize();
  const Vec2 used = PreferredSize() - Vec2(padding.x + padding.z, padding.y + padding.w);
  const Vec2 fractions = AlignFractions(childAlignment);
  const Vec2 start = (inner - used) * Vec2(fractions.x, 1 - fractions.y);
  int index = 0;
  for (UiRect* child : Children()) {
    child->SetAnchors(Vec2(0, 1), Vec2(0, 1));
    child->SetSizeDelta(cellSize);
    // In 3 columns, child 4 goes to column 1 of row 1, counting from 0.
    const Vec2 cell(static_cast<float>(index % across), static_cast<float>(index / across));
    PlaceChild(*child, start + cell * (cellSize + cellSpacing));
    ++index;
  }
}

void ContentSizeFitter::Describe(Fields& fields) {
  fields("fitsWidth", fitsWidth)("fitsHeight", fitsHeight);
}

void ContentSizeFitter::Fit() {
  const Ref<UiRect> rect = object->Get<UiRect>();
  if (!rect) return;
  Vec2 preferred = rect->Size();
  if (const Ref<LayoutGroup> group = object->Get<LayoutGroup>()) {
    // A group comes before a text; with neither, the rect keeps its size.
    preferred = group->PreferredSize();
  } else if (const Ref<Text> text = object->Get<Text>()) {
    preferred = text->PreferredSize(fitsWidth ? 0 : rect->Size().x);
  }
  Vec2 size = rect->Size();
  if (fitsWidth) size.x = preferred.x;
  if (fitsHeight) size.y = preferred.y;
  if (size != rect->Size()) rect->SetSize(size);
}

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(ContentSizeFitter);
REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields) { fields("ignoreLayout", ignoreLayout); }

}  // namespace toyshelf
