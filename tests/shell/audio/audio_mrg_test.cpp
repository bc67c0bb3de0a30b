/*
 * Covers the two sound players of the game. `AudioMrg` plays sounds by path on a pool of child
 * sources, keeps the music going and saves the sound and vibration switches; `SoundManger` plays
 * listed sounds by type on three fixed sources. The tests run frames by hand, since finished
 * sources, delays and restarts depend on time passing.
 */
#include "shell/audio/audio_mrg.h"

#include "engine/audio/audio_source.h"
#include "engine/host/store.h"
#include "services/services_test.h"
#include "shell/audio/sound_manger.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class AudioMrgTest : public AppTest {
 protected:
  // The frame after spawning lets the component start, so the music is already playing when a test
  // gets it. Saved switches must therefore be written before this call.
  Ref<AudioMrg> MakeAudio() {
    const Ref<AudioMrg> audio = Spawn("{name: Audio, AudioMrg: {}}")->Get<AudioMrg>();
    Step();
    return audio;
  }
};

TEST_F(AudioMrgTest, StartsTheMusicWithBothSwitchesOn) {
  const Ref<AudioMrg> audio = MakeAudio();
  EXPECT_EQ(AudioMrg::Instance(), audio);
  EXPECT_TRUE(AudioMrg::IsSoundActive());
  EXPECT_TRUE(AudioMrg::IsVibrateActive());
  EXPECT_TRUE(audio->IsPlaying("bgm"));
  EXPECT_EQ(AudioSource::ListenerVolume(), 1);
}

TEST_F(AudioMrgTest, ReadsASwitchAsOnOnlyForOne) {
  // Any number but 1 reads as off, so 2 has the same effect as 0.
  Store::SetInt("isSoundActive", 2);
  Store::SetInt("isVibrateActive", 0);
  MakeAudio();
  EXPECT_FALSE(AudioMrg::IsSoundActive());
  EXPECT_FALSE(AudioMrg::IsVibrateActive());
  // Sound is switched off through the listener's volume, which silences every source at once.
  EXPECT_EQ(AudioSource::ListenerVolume(), 0);
}

TEST_F(AudioMrgTest, SavesTheSwitches) {
  MakeAudio();
  AudioMrg::ToggleSound(false);
  AudioMrg::ToggleVibrate(false);
  EXPECT_EQ(Store::GetInt("isSoundActive"), 0);
  EXPECT_EQ(Store::GetInt("isVibrateActive"), 0);
  EXPECT_EQ(AudioSource::ListenerVolume(), 0);

  AudioMrg::ToggleSound(true);
  EXPECT_EQ(Store::GetInt("isSoundActive"), 1);
  EXPECT_EQ(AudioSource::ListenerVolume(), 1);
}

TEST_F(AudioMrgTest, StartsStoppedMusicAgainAtTheNextSound) {
  const Ref<AudioMrg> audio = MakeAudio();
  audio->StopSound("bgm");
  EXPECT_FALSE(audio->IsPlaying("bgm"));
  Step();
  // Playing any sound brings the stopped music back, not only a request for the music itself.
  audio->PlaySound("button");
  EXPECT_TRUE(audio->IsPlaying("bgm"));
}

TEST_F(AudioMrgTest, ReusesFinishedSourcesFromTheNextFrame) {
  const Ref<AudioMrg> audio = MakeAudio();
  audio->PlaySound("button");
  audio->PlaySound("button");
  EXPECT_EQ(audio->object->ChildCount(), 3);  // The music and two clicks.
  Step();
  audio->PlaySound("button");
  EXPECT_EQ(audio->object->ChildCount(), 4);  // Both clicks are still playing.

  // Half a second is enough for the three clicks to finish. Their sources then serve the click and
  // the two coins, so the count stays at four with the music.
  Run(0.5f);
  audio->PlayButtonClick();
  audio->PlaySound("get_coin");
  audio->PlaySound("get_coin");
  EXPECT_EQ(audio->object->ChildCount(), 4);
  EXPECT_TRUE(audio->IsPlaying("get_coin"));
}

TEST_F(AudioMrgTest, PlaysNothingForAPathWithoutASound) {
  const Ref<AudioMrg> audio = MakeAudio();
  audio->PlaySound("no_such_sound");
  audio->StopSound("no_such_sound");
  EXPECT_FALSE(audio->IsPlaying("no_such_sound"));
  // The one child is the music: an unknown path must not leave an empty source behind.
  EXPECT_EQ(audio->object->ChildCount(), 1);
}

TEST_F(AudioMrgTest, MutesAndStopsEverySourceInTheScenes) {
  const Ref<AudioMrg> audio = MakeAudio();
  // This source is outside the pool, and it loops, so it cannot run out before the checks.
  const Ref<AudioSource> other =
      Spawn("{name: Radio, AudioSource: {clip: get_coin, isLooping: true}}")->Get<AudioSource>();
  other->Play();
  audio->PlaySound("button");
  EXPECT_FALSE(audio->IsMute("button"));
  audio->MuteSound();
  EXPECT_TRUE(audio->IsMute("button"));
  EXPECT_TRUE(audio->IsMute("bgm"));
  EXPECT_TRUE(other->isMuted);
  EXPECT_FALSE(audio->IsMute("get_coin"));  // Not a pooled sound.
  audio->UnMuteSound();
  EXPECT_FALSE(other->isMuted);
  EXPECT_FALSE(audio->IsMute("bgm"));

  audio->StopAllSound();
  EXPECT_FALSE(other->IsPlaying());
  EXPECT_FALSE(audio->IsPlaying("bgm"));
  EXPECT_FALSE(audio->IsPlaying("button"));
}

// Built on `ServicesTest`, because the vibrations are counted by its fake publisher.
class PhoneShockTest : public ServicesTest {};

TEST_F(PhoneShockTest, BuzzesOnlyWhileTheVibrationSwitchIsOn) {
  const Ref<AudioMrg> audio = Spawn("{name: Audio, AudioMrg: {}}")->Get<AudioMrg>();
  audio->PhoneShock();
  AudioMrg::ToggleVibrate(false);
  audio->PhoneShock();
  // The first call buzzed and the second, after the switch went off, did not.
  EXPECT_EQ(publisher->vibrations, 1);
}

class SoundMangerTest : public AppTest {
 protected:
  // Two entries share the type `ButtonPress`, and the later one, with its delay and pitch, is the
  // one that plays. The `None` entry goes to the second source and loops.
  SoundMangerTest() {
    const Ref<SceneObject> player = Spawn(R"(
      name: Player
      SoundManger:
        audioSource1: One
        audioSource2: Two
        audioSourceButton: Press
        soundList:
          - {soundType: ButtonPress, audioClip: get_coin}
          - {soundType: ButtonPress, audioClip: button, delay: 0.5, volume: 0.8, isRandomPitch: true,
             pitch: 1, pitchRandomAmplitude: 0.2}
          - {soundType: None, audioClip: key, isSecondChenal: true, isLoop: true}
      children:
        - {name: One, AudioSource: {}}
        - {name: Two, AudioSource: {}}
        - {name: Press, AudioSource: {}}
    )");
    sounds = player->Get<SoundManger>();
    one = player->Find("One")->Get<AudioSource>();
    two = player->Find("Two")->Get<AudioSource>();
    press = player->Find("Press")->Get<AudioSource>();
  }

  Ref<SoundManger> sounds;
  Ref<AudioSource> one;
  Ref<AudioSource> two;
  Ref<AudioSource> press;
};

TEST_F(SoundMangerTest, PlaysTheLastSoundOfATypeOnItsSourceAfterItsDelay) {
  EXPECT_EQ(SoundManger::Instance(), sounds);
  sounds->Play(GameSoundType::None);
  Step();
  EXPECT_TRUE(two->IsPlaying());
  EXPECT_TRUE(two->isLooping);
  EXPECT_FALSE(one->IsPlaying());

  // The same entry goes to two sources: `PlayButton` uses the button source and `Play` the first
  // one.
  sounds->PlayButton();
  sounds->Play(GameSoundType::ButtonPress);
  // The delay is 0.5 seconds, so at 0.4 the source is still silent and at 0.6 both play.
  Run(0.4f);
  EXPECT_FALSE(press->IsPlaying());
  Run(0.2f);
  for (const Ref<AudioSource>& source : {press, one}) {
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip, Assets::Load<AudioClip>("button"));
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    // An amplitude of 0.2 is the whole width around the pitch of 1, half to each side: 0.9 to 1.1.
    EXPECT_TRUE(source->pitch >= 0.9f && source->pitch <= 1.1f) << source->pitch;
  }

  // With true, the second source is stopped, which would otherwise loop on.
  sounds->Stop(true);
  EXPECT_FALSE(two->IsPlaying());
}

TEST_F(SoundMangerTest, StaysSilentWhileOffAndForgetsADelayedSoundWithItself) {
  sounds->isSoundOn = false;
  sounds->PlayButton();
  // One second is well past the delay, so a sound that was merely held back would be heard by now.
  Run(1);
  EXPECT_FALSE(press->IsPlaying());

  sounds->isSoundOn = true;
  sounds->PlayButton();
  // The sound is still waiting out its delay here, and it must go with the component that asked
  // for it.
  Destroy(sounds);  // The player alone: its sources stay.
  Run(1);
  // Makes sure that the source itself survived; otherwise the silence would prove nothing.
  ASSERT_TRUE(press);
  EXPECT_FALSE(press->IsPlaying());
}

}  // namespace
}  // namespace toyshelf
