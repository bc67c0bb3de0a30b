#include "engine/core/fault.h"

#include <utility>

#include "engine/core/app_local.h"
#include "engine/core/log.h"

namespace toyshelf {
namespace {

// A fault in a per-frame callback repeats for as long as the game runs.
constexpr size_t kMaxMessages = 100;

AppLocal<int> count;
AppLocal<std::vector<std::string>> messages;

std::string CurrentMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

int Faults::Count() { return *count; }

std::vector<std::string> Faults::Take() {
  count = 0;
  return std::exchange(*messages, {});
}

void Faults::Report() {
  const std::string message = CurrentMessage();
  ++*count;
  if (messages->size() < kMaxMessages) messages->push_back(message);
  WriteLog(LogType::Exception, message, TakeFaultTrace());
}

}  // namespace toyshelf
