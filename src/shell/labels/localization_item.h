#pragma once

#include <string>

#include "engine/scene/component.h"

namespace toyshelf {

class Text;

/// A UI label that shows the text of its message code, looked up once as it is made. Unless the
/// label already fits its text to its box, it is made to, no larger than its authored size.
class LocalizationItem final : public Component {
 public:
  /// The smallest size that fitting may shrink a label to.
  static constexpr float kMinFontSize = 4;

  void Describe(Fields& fields) override;

  /// For authoring: takes the text on this object and gives it the code that its tree and its
  /// present text call for.
  void Reset();

 private:
  void OnCreate() override;

  Ref<Text> text;  ///< Absent: the one on this object.
  std::string key;
};

/// The same for a label of text in the world, which keeps its size as authored.
class LocalizationItemMeshText final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// For authoring: as `LocalizationItem::Reset`, adding the text when there is none and having it
  /// fit its box.
  void Reset();

 private:
  void OnCreate() override;

  Ref<Text> text;  ///< Absent: the one on this object.
  std::string key;
};

}  // namespace toyshelf
