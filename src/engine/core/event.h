#pragma once

#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace toyshelf {

/// Something that happens, and who wants to hear of it. Raise it by calling it.
///
/// Handlers run in the order they subscribed, over a snapshot of the list, and may raise the event
/// again. A subscription ends with its subscriber, so a static event needs no `AppLocal`.
template <class... Args>
class Event {
 public:
  /// `handler` is a lambda or an operation of `subscriber`; it takes all the arguments or none.
  template <class Subscriber, class Handler>
  void Subscribe(Subscriber subscriber, Handler handler) {
    DropGone();
    handlers.push_back({subscriber, std::move(handler)});
  }

  /// Ends every subscription that `subscriber` has to this event.
  void Unsubscribe(AnyRef subscriber) {
    std::erase_if(handlers, [&](const auto& handler) { return handler.Owner() == subscriber; });
  }

  void operator()(Args... args) {
    DropGone();
    for (const auto& handler : std::vector(handlers)) handler(args...);
  }

 private:
  void DropGone() {
    std::erase_if(handlers, [](const auto& handler) { return !handler; });
  }

  std::vector<Callback<Args...>> handlers;
};

}  // namespace toyshelf
