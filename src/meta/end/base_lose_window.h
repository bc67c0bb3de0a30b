#pragma once

#include "meta/end/base_end_level_window.h"

namespace toyshelf {

/// The end window of a failed level. No level of the game fails, so it never opens.
class BaseLoseWindow final : public BaseEndLevelWindow {
 public:
  static constexpr const char* LEVEL_LOSED = "LEVEL FAILED";

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Text> loseText;
};

}  // namespace toyshelf
