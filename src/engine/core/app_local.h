#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace toyshelf {

class AppLocalBase {
 public:
  /// Forgets every value, the newest first. The app calls it as it ends.
  static void ResetAll();

 protected:
  ~AppLocalBase() = default;
  void Enlist();

 private:
  virtual void Reset() = 0;
};

/// A static variable that belongs to the running app: it is made on first use and forgotten when
/// the app ends, so the next app in the process starts as a fresh launch does.
///
///     static inline AppLocal<bool> isSoundActive{true};
template <class T>
class AppLocal final : AppLocalBase {
 public:
  AppLocal() : make([] { return new T(); }) {}
  explicit AppLocal(T initial) : make([initial] { return new T(initial); }) {}

  T& operator*() {
    if (!value) {
      value.reset(make());
      Enlist();
    }
    return *value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  AppLocal& operator=(T newValue) {
    **this = std::move(newValue);
    return *this;
  }

 private:
  void Reset() override { value.reset(); }

  std::function<T*()> make;
  std::unique_ptr<T> value;
};

}  // namespace toyshelf
