#pragma once

#include <memory>
#include <typeinfo>

#include "engine/assets/asset.h"
#include "engine/core/app_local.h"

namespace toyshelf {

/// The base of a settings asset that the game has once: the file named after the class, such as
/// "RankSettings", loaded on first use.
template <class T>
class ScriptableObjectSingleton : public Asset {
 public:
  /// Null while there is no such file; each call then looks again.
  static std::shared_ptr<T> Instance() {
    if (!*instance) *instance = Assets::Load<T>(TypeName(typeid(T)));
    return *instance;
  }

 private:
  static inline AppLocal<std::shared_ptr<T>> instance;
};

}  // namespace toyshelf
