/*
 * Shows a snapshot of the log: OnCreate makes the rows from one copy of the kept lines, and lines
 * logged later get no row in this window. Each row reports a press through its event, which fills
 * the two detail texts.
 */
#include "shell/console/console_window.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/console/console_item.h"
#include "shell/console/drelm_console.h"

namespace toyshelf {

REGISTER_COMPONENT(ConsoleWindow);

void ConsoleWindow::Describe(Fields& fields) {
  fields("consoleItemPrefab", consoleItemPrefab)("content", content);
  fields("stacktraceText", stacktraceText)("messageText", messageText);
  fields("closeButton", closeButton)("clearButton", clearButton);
}

void ConsoleWindow::OnCreate() {
  // Logs() hands over a copy, so a line logged while the rows are being made cannot disturb this
  // loop.
  for (const Log& log : DrelmConsole::Instance()->Logs()) {
    const Ref<ConsoleItem> item = Instantiate(consoleItemPrefab, content);
    item->SetUp(log);
    item->OnChoose.Subscribe(this, &ConsoleWindow::NewItem_OnChoose);
    consoleItems.push_back(item);
  }
  closeButton->OnClick.Subscribe(this, [this] { toyshelf::Destroy(object); });
  clearButton->OnClick.Subscribe(this, &ConsoleWindow::Clear);
}

void ConsoleWindow::NewItem_OnChoose(const std::string& stacktraceMessage,
                                     const std::string& bodyMessage) {
  if (stacktraceText) stacktraceText->text = stacktraceMessage;
  if (messageText) messageText->text = bodyMessage;
}

// Empties the rows and the kept lines together, so a window opened next does not bring the old
// lines back. The detail texts keep what they last showed.
void ConsoleWindow::Clear() {
  for (const Ref<ConsoleItem>& item : consoleItems) {
    if (item) toyshelf::Destroy(item->object);
  }
  consoleItems.clear();
  DrelmConsole::Instance()->ClearLogs();
}

}  // namespace toyshelf
