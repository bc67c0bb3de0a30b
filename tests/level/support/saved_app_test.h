#pragma once

#include <filesystem>

#include "support/app_test.h"

namespace toyshelf {

/// An app test whose store is a file of its own, so that what it saves outlives a `Relaunch`.
class SavedAppTest : public AppTest {
 protected:
  SavedAppTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::path(testing::TempDir()) /
             (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(folder);
    setup.saveFolder = folder;
    Relaunch();
  }

 private:
  /// Emptied as the test starts, so that a run never sees an earlier run's save.
  std::filesystem::path folder;
};

}  // namespace toyshelf
