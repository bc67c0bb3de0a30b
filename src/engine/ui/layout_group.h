#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_align.h"

namespace toyshelf {

class UiRect;

/// Lines up the active children of its object inside its rect, whenever their canvas lays out.
/// Sizes and spacing are in canvas units; padding is left, bottom, right and top.
class LayoutGroup : public Component {
 public:
  void Describe(Fields& fields) override;

  /// How large its rect would have to be to hold its children.
  virtual Vec2 PreferredSize() const = 0;
  /// Puts the children in place now.
  virtual void Arrange() = 0;

  Vec4 padding;
  float spacing = 0;
  Align childAlignment = Align::TopLeft;

 protected:
  // Canvases lay out the running ones.
  void OnEnable() override;
  void OnDisable() override;
  std::vector<UiRect*> Children() const;
  /// Moves a child so that its top left corner is `offset` from the top left of the padded rect.
  void PlaceChild(UiRect& child, Vec2 offset) const;
  Vec2 InnerSize() const;
};

/// A row, from left to right, or a column, from top to bottom.
class LinearLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  Vec2 PreferredSize() const override;
  void Arrange() override;

  /// The children take the full height of a row or the full width of a column.
  bool stretchesChildren = false;

 protected:
  explicit LinearLayout(int axis) : axis(axis) {}

 private:
  int axis;
};

class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

/// Cells of one size, in rows from the top left.
class GridLayout final : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  Vec2 PreferredSize() const override;
  void Arrange() override;

  Vec2 cellSize{100};
  Vec2 cellSpacing;
  /// With 0, as many as fit the width.
  int columns = 0;

 private:
  int Columns() const;
};

/// Says how the layout group of its parent treats its object.
class LayoutElement final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The group passes the object over, as if it were not there, and leaves it where it is.
  bool ignoreLayout = false;
};

/// Makes its rect as large as its layout group or its text would have it, along the chosen axes.
class ContentSizeFitter final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Fit();

  bool fitsWidth = false;
  bool fitsHeight = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace toyshelf
