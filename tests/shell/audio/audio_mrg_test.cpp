#include "shell/audio/audio_mrg.h"

#include "engine/audio/audio_source.h"
#include "engine/host/store.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class AudioMrgTest : public AppTest {
 protected:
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
  Store::SetInt("isSoundActive", 2);
  Store::SetInt("isVibrateActive", 0);
  MakeAudio();
  EXPECT_FALSE(AudioMrg::IsSoundActive());
  EXPECT_FALSE(AudioMrg::IsVibrateActive());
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
  EXPECT_EQ(audio->object->ChildCount(), 1);
}

}  // namespace
}  // namespace toyshelf
