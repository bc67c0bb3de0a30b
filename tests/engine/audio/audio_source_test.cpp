/*
 * Builds small WAV files in memory to check how clips are read and refused, then counts simulated
 * frames to check how long a source plays them. The playback fixture holds one source with a
 * half-second silent clip and measures each change of pitch, loop, clip or activity by stepping
 * the app until the source stops. The last part runs the test binary again as a child process,
 * once per sound driver setting, and compares the reports that come back through a pipe, so that
 * timing is shown not to depend on a sound device.
 */
#include "engine/audio/audio_source.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::HasSubstr;

template <class T>
void Put(std::string& bytes, T value) {
  // Writes the lowest byte first, as WAV fields need, whatever the byte order of the machine. The
  // product binds tighter than the shift, so byte i is the value moved down by 8 * i bits: 1000
  // (0x03e8) as uint16_t becomes e8 03.
  for (size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(value >> 8 * i);
}

// The defaults give 500 / 1000 = 0.5 seconds of sound, which is 30 steps at 60 a second. The frame
// counts in the playback tests rest on that, so changing a default here changes them too.
struct WavShape {
  uint16_t encoding = 1;
  uint16_t channels = 1;
  uint32_t rate = 1000;
  uint16_t bits = 16;
  uint32_t frames = 500;
};

/// A WAV file of silence with an odd-sized chunk of its own before the sound.
std::string MakeWav(WavShape shape) {
  std::string format;
  Put(format, shape.encoding);
  Put(format, shape.channels);
  Put(format, shape.rate);
  // Bytes per second, followed by bytes per frame. With the defaults they are 1000 * 1 * 16 / 8 =
  // 2000 and 2.
  Put<uint32_t>(format, shape.rate * shape.channels * shape.bits / 8);
  Put<uint16_t>(format, shape.channels * shape.bits / 8);
  Put(format, shape.bits);
  // The extensible form says how many bytes follow (2 + 4 + 2 + 14 = 22) and carries the real
  // encoding, 1 for PCM, in the first two bytes of its sub-format. A reader that looks only at the
  // outer encoding would refuse such a file.
  if (shape.encoding == 0xfffe) {
    Put<uint16_t>(format, 22);
    Put<uint16_t>(format, shape.bits);
    Put<uint32_t>(format, 0);
    Put<uint16_t>(format, 1);
    format += std::string(14, '\0');
  }
  const std::string data(shape.frames * shape.channels * shape.bits / 8, '\0');
  std::string body = "WAVE";
  for (const auto& [id, chunk] :
       {std::pair<std::string, std::string>{"fmt ", format}, {"note", "odd"}, {"data", data}}) {
    body += id;
    Put<uint32_t>(body, chunk.size());
    // Chunks start at even offsets, but the size field leaves the padding byte out. "odd" is
    // written with size 3 and takes 4 bytes, so a reader that trusts the size alone would look for
    // "data" one byte too early.
    body += chunk + std::string(chunk.size() % 2, '\0');
  }
  std::string file = "RIFF";
  Put<uint32_t>(file, body.size());
  return file + body;
}

TEST(AudioClip, ReadsEightAndSixteenBitPcm) {
  const struct {
    WavShape shape;
    float length;
  } cases[] = {
      {{}, 0.5f},
      {{.channels = 2, .rate = 8000, .bits = 8, .frames = 2000}, 0.25f},
      {{.encoding = 0xfffe, .rate = 44100, .frames = 44100}, 1},
  };
  for (const auto& [shape, length] : cases) {
    EXPECT_FLOAT_EQ(AudioClip::FromWav(MakeWav(shape), "test.wav")->Length(), length);
  }
  // A file cut short keeps the whole frames that it has.
  const std::string whole = MakeWav({.channels = 2, .frames = 100});
  // 100 frames of 2 channels at 2 bytes make 400 bytes of sound. Cutting 5 leaves 395, which holds
  // 98 whole frames of 4 bytes, or 0.098 seconds, although the chunk header still says 400.
  EXPECT_FLOAT_EQ(AudioClip::FromWav(whole.substr(0, whole.size() - 5), "cut.wav")->Length(),
                  0.098f);
}

TEST(AudioClip, RefusesWhatItCannotPlay) {
  const std::string wav = MakeWav({});
  const struct {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"RIFF", "not a WAV file"},
      {"RIFX" + wav.substr(4), "not a WAV file"},
      {wav.substr(0, 12), "no sound"},
      {MakeWav({.encoding = 3, .bits = 32}), "PCM"},
      {MakeWav({.bits = 24}), "PCM"},
      {MakeWav({.channels = 6}), "mono or stereo"},
      {MakeWav({.rate = 0}), "sample rate"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    // The message must hold both the name passed in and the reason, so that a broken asset can be
    // found from the log alone.
    EXPECT_THAT([&] { AudioClip::FromWav(bytes, "broken.wav"); },
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(HasSubstr("broken.wav: "), HasSubstr(reason))));
  }
}

using AudioSourceTest = AppTest;

TEST_F(AudioSourceTest, TheGamesSoundsLoadByPath) {
  const auto button = Assets::Load<AudioClip>("button");
  ASSERT_TRUE(button);
  const auto bytes = std::filesystem::file_size(*AssetFiles::Find("button.wav"));
  // This takes the file to be 16-bit mono at 44100 Hz with a plain 44-byte header. A sound saved
  // in another shape would fail here even if it loaded correctly.
  EXPECT_NEAR(button->Length(), (bytes - 44) / 2 / 44100.0, 1e-4);
  // A missing path yields an empty reference, not an exception.
  EXPECT_EQ(Assets::Load<AudioClip>("no/such/sound"), nullptr);

  const Ref<SceneObject> object = Spawn("AudioSource: {clip: bgm, isLooping: true, volume: 0.5}");
  const Ref<AudioSource> source = object->Get<AudioSource>();
  EXPECT_EQ(source->clip, Assets::Load<AudioClip>("bgm"));
  EXPECT_TRUE(source->isLooping);
  EXPECT_EQ(source->volume, 0.5f);
}

class PlayingTest : public AppTest {
 protected:
  PlayingTest() {
    object = SceneObject::Create("speaker");
    source = object->Add<AudioSource>(
        [](AudioSource& source) { source.clip = AudioClip::FromWav(MakeWav({}), "test.wav"); });
    Step();
  }

  /// The frames, from the one that played it, in which the sound was still playing.
  int FramesPlaying(int limit = 200) {
    int frames = 0;
    for (; source->IsPlaying() && frames < limit; ++frames) Step();
    return frames;
  }

  Ref<SceneObject> object;
  Ref<AudioSource> source;
};

TEST_F(PlayingTest, PlayingFollowsTheClock) {
  source->Play();
  EXPECT_EQ(FramesPlaying(), 30);

  source->pitch = 2;
  source->Play();
  EXPECT_EQ(FramesPlaying(), 15);

  // Slowing down halfway leaves twice as long for the rest.
  source->pitch = 1;
  source->Play();
  Step(15);
  // 15 steps at normal pitch use up 0.25 of the 0.5 seconds. The other 0.25 at half pitch takes
  // 0.5 seconds, which is 30 frames.
  source->pitch = 0.5f;
  EXPECT_EQ(FramesPlaying(), 30);

  // Scaled and paused time do not hold a sound back.
  source->pitch = 1;
  Time::SetScale(0);
  source->Play();
  EXPECT_EQ(FramesPlaying(), 30);
}

TEST_F(PlayingTest, ALoopPlaysUntilStoppedOrSwitchedOff) {
  source->isLooping = true;
  source->isMuted = true;
  source->Play();
  EXPECT_EQ(FramesPlaying(), 200);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());

  // Ending the loop lets the clip run to its end from where it is.
  source->Play();
  // A pass lasts 30 frames, so 40 steps end 10 frames into the second one and leave 20.
  Step(40);
  source->isLooping = false;
  EXPECT_EQ(FramesPlaying(), 20);

  source->isLooping = true;
  source->Play();
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(PlayingTest, WithoutAClipNothingPlays) {
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  source->clip = AudioClip::FromWav(MakeWav({}), "test.wav");
  source->Play();
  // The new clip has the same bytes but is another object, and that is enough to end the playback
  // by the next step.
  source->clip = AudioClip::FromWav(MakeWav({}), "other.wav");
  Step();
  EXPECT_FALSE(source->IsPlaying());
}

/// Plays some of the game's sounds one after another in an app of its own, and tells whether it
/// had a device, how long each sound is and for how many frames it played.
std::string PlaySounds() {
  App app;
  AudioSource::SetListenerVolume(0.5f);
  std::string result = AudioSource::HasDevice() ? "device" : "silent";
  const Ref<AudioSource> source = SceneObject::Create("speaker")->Add<AudioSource>();
  for (const char* name : {"button", "correct", "click_wrong"}) {
    source->clip = Assets::Load<AudioClip>(name);
    source->pitch = 1.5f;
    source->Play();
    int frames = 0;
    // There is no limit here: the loop ends only when the source reports that it has stopped.
    for (; source->IsPlaying(); ++frames) app.Step(1.0f / 60);
    result += fmt::format(" {}:{}", source->clip->Length(), frames);
  }
  return result;
}

// Also run in a process of its own by the test below, which reads the report.
TEST(AudioDevice, SoundsPlayForTheirLength) {
  const std::string result = PlaySounds();
  // The variable holds the number of a pipe descriptor inherited from the parent process. In an
  // ordinary run it is unset and only the checks below apply.
  if (const char* report = std::getenv("TOYSHELF_AUDIO_REPORT")) {
    (void)!write(std::atoi(report), result.data(), result.size());
  }
  // Drops the first word, "device" or "silent", and leaves pairs such as "0.3:12". At pitch 1.5 a
  // sound of 0.3 seconds takes 0.3 / 1.5 * 60 = 12 frames, give or take one.
  std::istringstream words(result.substr(result.find(' ')));
  float length;
  int frames;
  char colon;
  while (words >> length >> colon >> frames) EXPECT_NEAR(frames, length / 1.5f * 60, 1);
}

/// The report of that test in a new process with the given sound drivers.
std::string PlayInProcess(const char* drivers) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    // Both variables must be set before the exec, which hands the environment to the new program.
    // The pipe's descriptor stays open across it, so its number still holds there.
    setenv("ALSOFT_DRIVERS", drivers, 1);
    setenv("TOYSHELF_AUDIO_REPORT", std::to_string(pipe[1]).c_str(), 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl("/proc/self/exe", "toyshelf-tests", "--gtest_filter=AudioDevice.SoundsPlayForTheirLength",
          nullptr);
    // Reached only if the exec failed. Leaving by _exit skips the exit handlers and buffers copied
    // from the parent, and the nonzero status turns the result into "failed: ".
    _exit(127);
  }
  // The parent has to give up its own write end, or the read loop below would never see the end of
  // the pipe.
  close(pipe[1]);
  std::string result;
  char buffer[256];
  for (ssize_t count; (count = read(pipe[0], buffer, sizeof buffer)) > 0;) {
    result.append(buffer, count);
  }
  close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "failed: " + result;
}

TEST(AudioDevice, RunsAreTheSameWithAndWithoutOne) {
  const std::string heard = PlayInProcess("null");
  const std::string silent = PlayInProcess("none");
  ASSERT_THAT(heard, testing::StartsWith("device "));
  ASSERT_THAT(silent, testing::StartsWith("silent "));
  // "device " and "silent " are both 7 characters long, so what is compared is the lengths and
  // frame counts.
  EXPECT_EQ(heard.substr(7), silent.substr(7));
}

}  // namespace
}  // namespace toyshelf
