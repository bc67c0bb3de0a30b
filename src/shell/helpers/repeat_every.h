#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/tween/tween.h"

namespace toyshelf {

/// Calls `step` every `seconds`, as a tween with the id `id`, for as long as it answers true and
/// `owner` lives. Killing `id` stops it. The mechanics play a build out piece by piece with it.
template <class Owner>
void RepeatEvery(Owner* owner, AnyRef id, float seconds, std::function<bool()> step) {
  tween::After(seconds, Action(owner,
                               [owner, id, seconds, step] {
                                 if (step()) RepeatEvery(owner, id, seconds, step);
                               }))
      .SetId(id);
}

}  // namespace toyshelf
