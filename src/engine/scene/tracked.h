#pragma once

#include <vector>

#include "engine/core/app_local.h"

namespace toyshelf {

/// The running components of one type, oldest first, for a system that visits them all each frame.
/// A component joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
struct Tracked {
  static const std::vector<T*>& All() { return *all; }
  static void Add(T* component) { all->push_back(component); }
  static void Remove(T* component) { std::erase(*all, component); }

 private:
  static inline AppLocal<std::vector<T*>> all;
};

}  // namespace toyshelf
