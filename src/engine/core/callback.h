#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace toyshelf {

/// Something to call later. Calling an empty one does nothing, and a fault inside stays inside.
///
/// A function that uses an object goes with that object as its owner, and is dropped once the
/// owner is gone:
///
///     pack->Move(location, {this, &Mechanic::PacketOnPlace});
///     pack->Hide({this, [this] { isHidden = true; }});
///
/// One without an owner always runs, so it captures only `Ref`s and values.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
      Callback(Function function)
      : body(std::make_shared<Body>(Body(std::move(function)))) {}

  /// `function` is a lambda or an operation of `owner`; it takes all the arguments or none.
  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : Callback(Adapt(owner, std::move(function))) {
    this->owner = owner;
  }
  template <class Owner, class Function>
  Callback(Ref<Owner> owner, Function function) : Callback(&*owner, std::move(function)) {}

  void operator()(Args... args) const {
    if (!*this) return;
    // The function may replace or destroy this very callback.
    const std::shared_ptr<Body> running = body;
    Guarded([&] { (*running)(args...); });
  }

  explicit operator bool() const { return body && !owner.IsGone(); }
  AnyRef Owner() const { return owner; }

  /// Makes this callback go on to call `next`.
  Callback& operator+=(Callback next) {
    return *this = Callback([first = *this, next](Args... args) {
      first(args...);
      next(args...);
    });
  }

 private:
  using Body = std::function<void(Args...)>;

  template <class Object, class Function>
  static auto Adapt(Object* object, Function function) {
    return [object, function = std::move(function)]([[maybe_unused]] Args... args) mutable {
      if constexpr (!std::is_member_function_pointer_v<Function>) {
        (void)object;
        if constexpr (std::invocable<Function&, Args...>) {
          function(args...);
        } else {
          function();
        }
      } else if constexpr (std::invocable<Function, Object*, Args...>) {
        (object->*function)(args...);
      } else {
        (object->*function)();
      }
    };
  }

  std::shared_ptr<Body> body;
  AnyRef owner;
};

using Action = Callback<>;

}  // namespace toyshelf
