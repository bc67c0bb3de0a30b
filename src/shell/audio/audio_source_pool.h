#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace toyshelf {

class AudioClip;
class AudioSource;
class SceneObject;

/// Audio sources to play sounds on, made under `holder` as they are needed and reused once they
/// have finished. The music is never let finish: a stopped one starts again.
class AudioSourcePool {
 public:
  explicit AudioSourcePool(Ref<SceneObject> holder) : holder(holder) {}

  Ref<AudioSource> Play(std::shared_ptr<AudioClip> clip, bool loop);
  /// The sources handed out and not yet taken back, in the order they were.
  const std::vector<Ref<AudioSource>>& InUse() const { return inuse; }

  static constexpr const char* kMusicName = "bgm";

 private:
  /// Takes back what has finished, once a frame.
  void Recycle();

  Ref<SceneObject> holder;
  std::deque<Ref<AudioSource>> audioSources;
  std::vector<Ref<AudioSource>> inuse;
  int lastCheckFrame = -1;
};

}  // namespace toyshelf
