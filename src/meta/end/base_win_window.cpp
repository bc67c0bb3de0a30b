/*
 * Titles the window with the last completed level's number, writing the same string to the main
 * text and its shadow.
 */
#include "meta/end/base_win_window.h"

#include <string>

#include "engine/ui/text.h"
#include "shell/effects/effect_handler.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(BaseWinWindow);

void BaseWinWindow::Describe(Fields& fields) {
  BaseEndLevelWindow::Describe(fields);
  fields("winText", winText)("shadowWinText", shadowWinText);
}

void BaseWinWindow::OnCreate() {
  BaseEndLevelWindow::OnCreate();
  std::string title = LEVEL_COMPLETED;
  // LEVEL_COMPLETED must keep its "{0}": without it find returns npos and replace throws
  // std::out_of_range.
  title.replace(title.find("{0}"), 3, std::to_string(ProgressManager::LastCompletedLevel()));
  for (const Ref<Text>& text : {winText, shadowWinText}) {
    if (text) text->text = title;
  }
}

}  // namespace toyshelf
