/*
 * Turns a request for a kind of sound into a delayed start on one of three sources. Play and
 * PlayButton find the entry and choose the source, and PlayLater waits and then sets the source
 * up. The switch is read when the sound is asked for, so a start that is already waiting goes
 * ahead even if the switch is turned off meanwhile. Stop likewise acts on what the source is
 * playing, not on waiting starts.
 */
#include "shell/audio/sound_manger.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace toyshelf {
namespace {

/// `value`, or with `isRandom` a draw within half of `amplitude` either side of it.
float Spread(float value, bool isRandom, float amplitude) {
  if (!isRandom) return value;
  // Half of the amplitude goes to each side: a value of 1 with an amplitude of 0.2 draws between
  // 0.9 and 1.1.
  return Random::Shared().Float(value - amplitude / 2, value + amplitude / 2);
}

}  // namespace

REGISTER_COMPONENT(SoundManger);

void SoundInfo::Describe(Fields& fields) {
  fields("soundType", soundType)("audioClip", audioClip)("isSecondChenal", isSecondChenal);
  fields("delay", delay)("isLoop", isLoop)("volume", volume)("isRandomVolume", isRandomVolume);
  fields("volumeRandomAmplitude", volumeRandomAmplitude)("pitch", pitch);
  fields("isRandomPitch", isRandomPitch)("pitchRandomAmplitude", pitchRandomAmplitude);
}

void SoundManger::Describe(Fields& fields) {
  fields("soundList", soundList)("audioSource1", audioSource1)("audioSource2", audioSource2);
  fields("audioSourceButton", audioSourceButton)("isSoundOn", isSoundOn);
}

void SoundManger::Play(GameSoundType soundType) {
  if (!isSoundOn) return;
  if (const SoundInfo* info = Last(soundType)) {
    PlayLater(*info, info->isSecondChenal ? audioSource2 : audioSource1);
  }
}

void SoundManger::PlayButton() {
  if (!isSoundOn) return;
  if (const SoundInfo* info = Last(GameSoundType::ButtonPress)) {
    PlayLater(*info, audioSourceButton);
  }
}

void SoundManger::Stop(bool isSecondChenal) {
  const Ref<AudioSource> source = isSecondChenal ? audioSource2 : audioSource1;
  if (source && source->IsPlaying()) source->Stop();
}

const SoundInfo* SoundManger::Last(GameSoundType soundType) const {
  for (auto info = soundList.rbegin(); info != soundList.rend(); ++info) {
    // The pointer leads into `soundList`, so it holds only until the list changes.
    if (info->soundType == soundType) return &*info;
  }
  return nullptr;
}

void SoundManger::PlayLater(const SoundInfo& info, Ref<AudioSource> source) {
  if (!source) return;
  // The entry is copied: the list may change before the delay is over.
  tween::After(info.delay, {this,
                            [info, source] {
                              // The source may be destroyed during the delay, so it is checked
                              // again here.
                              if (!source) return;
                              // The settings are written when the delay ends, not at the request,
                              // so an earlier sound on this source keeps its own until then.
                              // Random volume and pitch are drawn afresh for each start.
                              source->isLooping = info.isLoop;
                              source->clip = info.audioClip;
                              source->volume = Spread(info.volume, info.isRandomVolume,
                                                      info.volumeRandomAmplitude);
                              source->pitch =
                                  Spread(info.pitch, info.isRandomPitch, info.pitchRandomAmplitude);
                              source->Play();
                            }})
      .SetUnscaled()
      .SetId(this);
}

}  // namespace toyshelf
