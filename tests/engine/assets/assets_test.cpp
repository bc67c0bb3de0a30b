/*
 * Checks how assets are loaded, shared and released, and which paths the asset folders accept. The
 * first tests read settings and templates and watch through weak pointers when the cache lets go
 * of them. The last test builds a folder tree of its own with links that lead in and out, points
 * AssetFiles at one part of it, and expects that nothing beyond that part can be found, read or
 * listed.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/app_test.h"

namespace toyshelf {
namespace {

namespace fs = std::filesystem;

/// Settings as a game would keep them.
class Tuning final : public Asset {
 public:
  void Describe(Fields& fields) override {
    // The file says "inline", while the member has another name because `inline` is a C++ keyword.
    fields("speed", speed)("limit", limit)("names", names)("inner", inner)("inline", inlined);
  }

  float speed = 1;
  int limit = 0;
  std::vector<std::string> names;
  std::shared_ptr<Tuning> inner;
  std::shared_ptr<Tuning> inlined;
};

REGISTER_ASSET(Tuning);

class AssetsTest : public AppTest {};

TEST_F(AssetsTest, ReadsSettingsThatUseOthers) {
  const auto fast = Assets::Load<Tuning>("core/settings/fast");
  ASSERT_TRUE(fast);
  EXPECT_EQ(fast->speed, 8);
  EXPECT_THAT(fast->names, testing::ElementsAre("a", "b"));
  EXPECT_EQ(fast->Name(), "fast");
  // A second load gives the same object, not an equal one.
  EXPECT_EQ(fast, Assets::Load<Tuning>("core/settings/fast"));
  // A file that is not there gives null, while a file with a mistake throws, as below.
  EXPECT_FALSE(Assets::Load<Tuning>("core/settings/none"));

  const auto holder = Assets::Load<Tuning>("core/settings/holder");
  // What is named by its path is the shared asset itself. What is written in place belongs to the
  // holder and has no name.
  EXPECT_EQ(holder->inner, fast);
  EXPECT_EQ(holder->inlined->speed, 3);
  EXPECT_EQ(holder->inlined->Name(), "");

  try {
    Assets::Load<Tuning>("core/settings/wrong");
    ADD_FAILURE() << "a wrong file was read";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(),
                testing::StartsWith("core/settings/wrong.yaml:2: limit: expected a whole number"));
  }
}

TEST_F(AssetsTest, ReleasesWhatNothingHolds) {
  auto spawner = Template<>::Load("core/spawner");
  // Weak pointers watch the files without holding them, so only the cache and the copies count as
  // users.
  std::weak_ptr<TemplateFile> spawnerFile = spawner.File();
  std::weak_ptr<TemplateFile> buttonFile = Template<>::Load("core/button").File();
  auto settings = Assets::Load<Tuning>("core/settings/base");
  std::weak_ptr<Tuning> settingsFile = settings;

  // Without a request, the cache keeps all.
  spawner = {};
  settings.reset();
  Step();
  EXPECT_FALSE(spawnerFile.expired());

  // A copy does not hold its template.
  const Ref<SceneObject> copy = Instantiate(Template<>::Load("core/spawner"));
  const auto held = Assets::Load<Tuning>("core/settings/fast");
  // This only asks for a release. The work is done in the next step, so the file is still there
  // right after the call.
  Assets::ReleaseUnused();
  EXPECT_FALSE(spawnerFile.expired());
  Step();
  EXPECT_TRUE(spawnerFile.expired());
  EXPECT_TRUE(settingsFile.expired());
  // The spawner's copy holds the button still.
  EXPECT_FALSE(buttonFile.expired());
  EXPECT_EQ(held, Assets::Load<Tuning>("core/settings/fast"));

  Destroy(copy);
  // The step lets the destruction finish, so the copy no longer holds the button when the release
  // runs.
  Step();
  Assets::ReleaseUnused();
  Step();
  EXPECT_TRUE(buttonFile.expired());
  // What was released loads again.
  EXPECT_EQ(Template<>::Load("core/button")->name, "Button");
}

class AssetFilesTest : public AppTest {
 protected:
  // Puts one file inside and one outside, with two links that lead out and one that stays in. Only
  // `inside` is then given as an asset folder.
  AssetFilesTest() {
    fs::create_directories(inside / "sub");
    fs::create_directories(outside);
    Write(inside / "sub/here.txt");
    Write(outside / "secret.txt");
    fs::create_symlink(outside / "secret.txt", inside / "link.txt");
    fs::create_directory_symlink(outside, inside / "away");
    fs::create_directory_symlink(inside / "sub", inside / "alias");
    AssetFiles::SetFolders({inside});
  }
  ~AssetFilesTest() override { fs::remove_all(folder); }

  static void Write(const fs::path& path) { std::ofstream(path) << "text"; }

  // The seed and the fixture's address keep this folder apart from those of other tests. It must
  // be declared before `inside` and `outside`, whose values are built from it.
  fs::path folder =
      fs::temp_directory_path() /
      ("asset-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       std::to_string(reinterpret_cast<uintptr_t>(this)));
  fs::path inside = folder / "assets";
  fs::path outside = folder / "private";
};

TEST_F(AssetFilesTest, APathNeverReachesOutsideTheAssetFolder) {
  EXPECT_EQ(AssetFiles::Read("sub/here.txt"), "text");
  // A link is judged by where it ends, and this one ends inside.
  EXPECT_EQ(AssetFiles::Read("alias/here.txt"), "text");
  // Tried in turn: climbing out, climbing out through a folder that exists, a full path, a linked
  // file, a linked folder, a name with a zero character, an empty path, and a folder. The length
  // 14 counts the 12 characters of the name, the zero and the x. Without it the string would end
  // at the zero and name a real file.
  for (const std::string& path :
       std::vector<std::string>{"../private/secret.txt", "sub/../../private/secret.txt",
                                (outside / "secret.txt").string(), "link.txt", "away/secret.txt",
                                std::string("sub/here.txt\0x", 14), "", "sub"}) {
    EXPECT_FALSE(AssetFiles::Find(path)) << path;
    EXPECT_FALSE(AssetFiles::Read(path)) << path;
  }
  // Paths are listed without their ending, and what the links lead to is not listed.
  EXPECT_THAT(AssetFiles::List("", ".txt"), testing::ElementsAre("sub/here"));
  EXPECT_THAT(AssetFiles::List("..", ".txt"), testing::IsEmpty());
  EXPECT_FALSE(Template<>::Load("../private/secret"));
}

}  // namespace
}  // namespace toyshelf
