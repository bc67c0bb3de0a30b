#pragma once

#include "meta/end/base_end_level_window.h"

namespace toyshelf {

/// An end window for a won level, titled with the level's number.
class BaseWinWindow : public BaseEndLevelWindow {
 public:
  static constexpr const char* LEVEL_COMPLETED = "关卡 {0} 完成";

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

  Ref<Text> winText;
  Ref<Text> shadowWinText;
};

}  // namespace toyshelf
