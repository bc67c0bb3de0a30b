#include <string>

#include "engine/assets/template.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class ShellAssetsTest : public AppTest {};

// The templates that the scenes build the shell from, read with every field they set.
TEST_F(ShellAssetsTest, LoadAndMakeEveryTemplate) {
  for (const std::string path : {"shell/touch_manager", "shell/drag_catcher", "shell/tap_catcher",
                                 "shell/audio", "shell/haptics"}) {
    const Template<> shell = Template<>::Load(path);
    ASSERT_TRUE(shell) << path;
    EXPECT_TRUE(Instantiate(shell)) << path;
  }
  Step();
}

}  // namespace
}  // namespace toyshelf
