#pragma once

#include <string>

namespace toyshelf::playtest {

class Session;

/// Whether the button at `path` takes a tap: tappable, grown to its full size, and with nothing
/// holding the input. Name the object that carries the button, so that its own switch counts.
bool IsReady(const std::string& path);
/// Steps until the button at `path` is ready; throws when it is not within `seconds`.
void WaitFor(Session& session, const std::string& path, float seconds = 20);
/// Waits for the button at `path`, then taps it.
void TapWhenReady(Session& session, const std::string& path);

}  // namespace toyshelf::playtest
