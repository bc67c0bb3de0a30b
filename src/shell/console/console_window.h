#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Button;
class ConsoleItem;
class Text;

/// The developer console: a row for each line that the console kept when it opened, and the whole
/// text of the row last pressed. Made under the developer window; its close button destroys it.
class ConsoleWindow final : public Component {
 public:
  void Describe(Fields& fields) override;

  void NewItem_OnChoose(const std::string& stacktraceMessage, const std::string& bodyMessage);
  const std::vector<Ref<ConsoleItem>>& ConsoleItems() const { return consoleItems; }

 private:
  void OnCreate() override;
  void Clear();

  Template<ConsoleItem> consoleItemPrefab;
  Ref<SceneObject> content;
  Ref<Text> stacktraceText;
  Ref<Text> messageText;
  Ref<Button> closeButton;
  Ref<Button> clearButton;

  std::vector<Ref<ConsoleItem>> consoleItems;
};

}  // namespace toyshelf
