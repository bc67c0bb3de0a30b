#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace toyshelf {

/// A mistake of the program's, such as using an absent reference. It abandons the one callback it
/// happens in; the game goes on.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The faults of the running app.
struct Faults {
  static int Count();
  /// Hands over the faults' messages and starts counting from zero again.
  static std::vector<std::string> Take();
  /// Logs and counts the exception being handled. Call it from a catch block.
  static void Report();
};

/// Runs one callback, turning whatever it throws into a logged fault.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (...) {
    Faults::Report();
  }
}

}  // namespace toyshelf
