/*
 * Sources are taken back only when a sound is played: Play first sweeps those in use, then takes
 * the longest idle one or makes another. Until the next sweep, InUse may still list sources that
 * have finished.
 */
#include "shell/audio/audio_source_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace toyshelf {

Ref<AudioSource> AudioSourcePool::Play(std::shared_ptr<AudioClip> clip, bool loop) {
  Recycle();
  Ref<AudioSource> source;
  // An idle source may have been destroyed meanwhile, so gone ones are dropped until a live one
  // turns up.
  while (!source && !audioSources.empty()) {
    source = audioSources.front();
    audioSources.pop_front();
  }
  if (!source) source = SceneObject::Create("audio Source", holder)->Add<AudioSource>();
  inuse.push_back(source);
  source->clip = std::move(clip);
  source->isLooping = loop;
  source->Play();
  return source;
}

void AudioSourcePool::Recycle() {
  if (lastCheckFrame == Time::Frame()) return;
  lastCheckFrame = Time::Frame();
  std::vector<Ref<AudioSource>> stillInUse;
  for (const Ref<AudioSource>& source : inuse) {
    if (!source) continue;
    if (source->IsPlaying()) {
      stillInUse.push_back(source);
    } else if (source->clip && source->clip->Name() == kMusicName) {
      // Looping is forced here, whatever the caller asked for when the music was first played.
      source->isLooping = true;
      source->Play();
      stillInUse.push_back(source);
    } else {
      audioSources.push_back(source);
    }
  }
  inuse = std::move(stillInUse);
}

}  // namespace toyshelf
