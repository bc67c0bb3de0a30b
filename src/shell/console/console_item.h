#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "shell/console/log.h"

namespace toyshelf {

class Image;
class Text;
class UiRect;

/// One row of the developer console: a marker coloured by the line's type, its text, where it
/// came from and how many times it came in a row. A press on it chooses it.
class ConsoleItem final : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  /// The marker's colours: the others are white.
  static constexpr Color kWarningColor{1, 0.733f, 0.133f, 1};
  static constexpr Color kInfoColor{0.204f, 0.635f, 0.961f, 1};
  static constexpr Color kFaultColor{0.969f, 0.341f, 0.31f, 1};

  void SetUp(const Log& log);
  const Log& CurrentLog() const { return currentLog; }

  /// With the stack trace and the shortened message.
  Event<std::string, std::string> OnChoose;

 private:
  void OnPointerDown(const PointerEvent& event) override;

  Ref<UiRect> rectTransform;
  Ref<Image> roundImage;
  Ref<Text> messageText;
  Ref<Text> stacktraceText;
  Ref<Text> countText;

  Log currentLog;
};

}  // namespace toyshelf
