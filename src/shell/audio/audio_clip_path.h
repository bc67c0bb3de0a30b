/*
 * Gives the sounds' paths as constants, by which `AudioMrg` loads its clips. The string is what
 * gets looked up, so it must change together with its resource, while the constant's name is free
 * to differ.
 */
#pragma once

namespace toyshelf {

/// The resource paths of the game's sounds.
struct AudioClipPath {
  // `AudioMrg` loads this one in `OnPrepare` and starts it looping in `OnStart`.
  static constexpr const char* bgm = "bgm";
  // Name and path differ here: `PlayButtonClick` loads "button".
  static constexpr const char* buttonClick = "button";
  static constexpr const char* buy_biglevel_packet = "buy_biglevel_packet";
  static constexpr const char* show_gold_packet = "show_gold_packet";
  static constexpr const char* knife = "knife";
  static constexpr const char* box_opened = "box_opened";
  static constexpr const char* packet_opening = "packet_opening";
  static constexpr const char* packet_opened = "packet_opened";
  static constexpr const char* click_wrong = "click_wrong";
  static constexpr const char* click_right = "click_right";
  static constexpr const char* correct = "correct";
  static constexpr const char* finished = "finished";
  static constexpr const char* key = "key";
  static constexpr const char* chest = "chest";
  static constexpr const char* get_coin = "get_coin";
  static constexpr const char* progress = "progress";
  static constexpr const char* rank_up = "rank_up";
  static constexpr const char* key_fly = "key_fly";
  static constexpr const char* single_finished = "single_finished";
};

}  // namespace toyshelf
