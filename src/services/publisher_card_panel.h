#pragma once

#include <string>

#include "engine/host/desktop_publisher_card.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Button;
class Image;
class Text;
class UiRect;

/// The words on one kind of card.
struct PublisherCardText {
  std::string title;
  std::string line;

  void Describe(Fields& fields) { fields("title", title)("line", line); }
};

/// One card of the desktop publisher on screen: its words, the countdown of a video, and the
/// buttons that close it. It runs on the wall clock, since the game stands still beneath it. Like
/// the platform's own screens, a card over the whole game takes taps even while the game has locked
/// its input: the paused game could never let go of the lock.
class PublisherCardPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// `onClosed` hears of the player closing it, with true when they confirmed; a card taken away
  /// with its scene counts as closed.
  void Setup(const PublisherCard& card, const PublisherCardText& words, Callback<bool> onClosed);
  /// Takes it down without a word to anyone.
  void Dismiss();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void PlayerClosed(bool isConfirmed);
  void ShowCountdown();

  Ref<Text> title;
  Ref<Text> line;
  /// Holds the countdown; hidden on cards that do not count.
  Ref<SceneObject> countdown;
  Ref<Text> countdownText;
  Ref<Image> countdownRing;
  Ref<Button> closeButton;
  /// The exit dialog's "quit".
  Ref<Button> confirmButton;

  Callback<bool> onClosed;
  bool isModal = false;
  float seconds = 0;
  float secondsLeft = 0;
};

}  // namespace toyshelf
