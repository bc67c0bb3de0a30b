#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

// The authoring tool as its users meet it: its command line, its last line and its exit code.

namespace toyshelf {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
  int code = -1;
  nlohmann::json line;
  std::string errors;
};

class AuthorTest : public testing::Test {
 protected:
  AuthorTest() {
    // A folder of this run's own, as other runs of the same test may go on beside it.
    std::string pattern = (fs::temp_directory_path() / "toyshelf-author-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the test");
    folder = pattern;
    fs::create_directories(folder / "models");
  }
  ~AuthorTest() override { fs::remove_all(folder); }

  Outcome Author(const std::string& arguments) const {
    const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "toyshelf-author";
    const fs::path errors = folder / "errors.txt";
    const std::string command =
        tool.string() + " --assets " + folder.string() + " " + arguments + " 2>" + errors.string();
    Outcome run;
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
      const int status = pclose(pipe);
      run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const size_t last = out.find_last_of('\n', out.size() - 2);
    run.line =
        nlohmann::json::parse(out.substr(last == std::string::npos ? 0 : last + 1), nullptr, false);
    run.errors = Read(errors);
    return run;
  }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder;
};

struct Box {
  const char* name;
  float size[3];
  float at[3];
  int material;
};

/// A binary glTF of unit cubes, each node scaled and moved to make one box under a root node.
std::string Glb(const std::vector<Box>& boxes) {
  const float corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                               {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  std::string binary(sizeof corners, '\0');
  std::memcpy(binary.data(), corners, sizeof corners);
  nlohmann::json gltf = {
      {"asset", {{"version", "2.0"}}},
      {"scene", 0},
      {"buffers", {{{"byteLength", binary.size()}}}},
      {"bufferViews", {{{"buffer", 0}, {"byteLength", binary.size()}}}},
      {"accessors",
       {{{"bufferView", 0},
         {"componentType", 5126},
         {"count", 8},
         {"type", "VEC3"},
         {"min", {0, 0, 0}},
         {"max", {1, 1, 1}}}}},
      // A linear red and green, as an exporter writes the palette's red and green.
      {"materials",
       {{{"pbrMetallicRoughness", {{"baseColorFactor", {0.66, 0.023, 0.018, 1}}}}},
        {{"pbrMetallicRoughness", {{"baseColorFactor", {0.028, 0.325, 0.045, 1}}}}}}},
  };
  nlohmann::json root = {{"name", "Model"}, {"children", nlohmann::json::array()}};
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& box = boxes[i];
    gltf["meshes"].push_back(
        {{"primitives", {{{"attributes", {{"POSITION", 0}}}, {"material", box.material}}}}});
    gltf["nodes"].push_back({{"name", box.name},
                             {"mesh", i},
                             {"scale", {box.size[0], box.size[1], box.size[2]}},
                             {"translation", {box.at[0], box.at[1], box.at[2]}}});
    root["children"].push_back(i);
  }
  gltf["nodes"].push_back(root);
  gltf["scenes"] = {{{"nodes", {boxes.size()}}}};
  std::string json = gltf.dump();
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
  const std::string chunks = word(uint32_t(json.size())) + "JSON" + json +
                             word(uint32_t(binary.size())) + std::string("BIN\0", 4) + binary;
  return "glTF" + word(2) + word(uint32_t(12 + chunks.size())) + chunks;
}

// A green 4x4 plate with two red 1x2 bricks on it, one of them turned a quarter. Glass is left
// out of it, and x is mirrored: glTF is right-handed.
const std::vector<Box> kLittleModel = {
    {"1_plate.001", {1.6f, 0.16f, 1.6f}, {0, 0, 0}, 1},
    {"2_brick_up", {0.8f, 0.48f, 0.4f}, {0, 0.16f, 0}, 0},
    {"3_brick", {0.4f, 0.56f, 0.8f}, {1.2f, 0.16f, 0.4f}, 0},
};

TEST_F(AuthorTest, ImportsAGltfModelAsAModelThatLoadsAndDraws) {
  Write("little.glb", Glb(kLittleModel));
  const Outcome run = Author("import " + (folder / "little.glb").string() + " --out " +
                             (folder / "models/little.model").string());
  ASSERT_EQ(run.code, 0) << run.errors;
  EXPECT_EQ(run.line["pieces"], 3);
  const std::string model = Read(folder / "models/little.model");
  // The names give the order and the side; the bounds, snapped, give sizes, places and turns,
  // the studs modelled on the third brick making it no taller.
  EXPECT_THAT(model, HasSubstr("plate  4x4  green  0 0 0\n"));
  EXPECT_THAT(model, HasSubstr("brick  1x2  red  2 1 0  90  up\n"));
  EXPECT_THAT(model, HasSubstr("brick  1x2  red  0 1 1\n"));

  const Outcome check = Author("check");
  EXPECT_EQ(check.code, 0) << check.errors;
  EXPECT_EQ(check.line["errors"], 0);
  const Outcome preview = Author("preview models/little --out " + (folder / "little.png").string());
  EXPECT_EQ(preview.code, 0) << preview.errors;
  EXPECT_GT(fs::file_size(folder / "little.png"), 1000u);
}

TEST_F(AuthorTest, WritesNothingForAGltfThatIsBrokenOrCannotBeBuilt) {
  std::vector<Box> crowded = kLittleModel;
  crowded[2].at[0] = 0.2f;  // Into the room of the other brick.
  crowded[2].at[2] = 0;
  Write("crowded.glb", Glb(crowded));
  Write("broken.glb", "glTF but not really");
  for (const char* name : {"broken.glb", "crowded.glb"}) {
    const fs::path out = folder / "models/out.model";
    const Outcome run = Author("import " + (folder / name).string() + " --out " + out.string());
    EXPECT_EQ(run.code, 1) << name;
    EXPECT_TRUE(run.line.contains("error")) << name;
    EXPECT_FALSE(fs::exists(out)) << name;
  }
}

TEST_F(AuthorTest, CheckNamesTheFileAndLineOfEachFault) {
  // Line 3 takes room of line 2; line 5 looks like line 4 but is written as another piece, so the
  // game would not take one for the other.
  Write("models/bad.model",
        "plate  4x4  red    0 0 0\n"
        "brick  2x2  red    0 1 0\n"
        "brick  2x2  blue   1 1 1\n");
  Write("models/unlike.model",
        "plate  4x4    red  0 0 0\n"
        "brick  2x1    red  0 1 0\n"
        "brick  1x2    red  0 1 2  90\n");
  Write("models/label.yaml",
        "name: Label\n"
        "LocalizationItem: {key: no_such_code}\n");
  const Outcome run = Author("check");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.line["errors"], 3) << run.errors;
  EXPECT_THAT(run.errors, HasSubstr("models/bad.model:3: it takes room of the piece on line 2"));
  EXPECT_THAT(run.errors, HasSubstr("models/unlike.model:3:"));
  EXPECT_THAT(run.errors, HasSubstr("looks like"));
  EXPECT_THAT(run.errors,
              HasSubstr("models/label.yaml:2: there is no message code 'no_such_code'"));
  EXPECT_GT(run.line["shapes"], 20);
  EXPECT_EQ(run.line["big_levels"], 4);
}

}  // namespace
}  // namespace toyshelf
