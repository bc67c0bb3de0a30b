/*
 * SetUp keeps its own copy of the log line and fills whichever parts of the row are set. A press
 * later reads from that copy, so the row still works after the console has dropped the line.
 */
#include "shell/console/console_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {

REGISTER_COMPONENT(ConsoleItem);

namespace {

Color MarkerColor(LogType type) {
  switch (type) {
    case LogType::Warning: return ConsoleItem::kWarningColor;
    case LogType::Info: return ConsoleItem::kInfoColor;
    case LogType::Exception: return ConsoleItem::kFaultColor;
    default: return kWhite;
  }
}

}  // namespace

void ConsoleItem::Describe(Fields& fields) {
  fields("rectTransform", rectTransform)("roundImage", roundImage);
  fields("messageText", messageText)("stacktraceText", stacktraceText)("countText", countText);
}

void ConsoleItem::SetUp(const Log& log) {
  currentLog = log;
  if (roundImage) roundImage->color = MarkerColor(log.type);
  if (messageText) messageText->text = log.GetTruncatedMessage();
  if (stacktraceText) stacktraceText->text = log.GetTruncatedStackTrace();
  // A line that came once shows no number; one that came three times in a row shows 3.
  if (countText) countText->text = log.duplicateCount > 1 ? std::to_string(log.duplicateCount) : "";
}

void ConsoleItem::OnPointerDown(const PointerEvent&) {
  // The stack trace goes out whole, while the message is cut to the row's limit.
  OnChoose(currentLog.stackTrace, currentLog.GetTruncatedMessage());
}

}  // namespace toyshelf
