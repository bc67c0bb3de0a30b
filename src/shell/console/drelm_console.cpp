#include "shell/console/drelm_console.h"

#include "engine/core/log.h"

namespace toyshelf {

REGISTER_COMPONENT(DrelmConsole);

DrelmConsole::DrelmConsole() = default;

// The listener goes before the lines it writes to.
DrelmConsole::~DrelmConsole() { listener.reset(); }

void DrelmConsole::OnCreate() {
  listener = std::make_unique<LogListener>(
      [this](const std::string& message, const std::string& stackTrace, LogType type) {
        logs.Add({message, stackTrace, type});
      });
}

void DrelmConsole::OnDestroy() { listener.reset(); }

}  // namespace toyshelf
