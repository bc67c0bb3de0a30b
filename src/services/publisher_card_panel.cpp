/*
 * Runs one card from Setup until it closes. Setup stores the callback, fills in the words and
 * starts the countdown, which OnUpdate lowers. A card ends by a button, by Dismiss or with its
 * scene; onClosed is emptied on each of these ways, so its listener hears of one ending at most.
 */
#include "services/publisher_card_panel.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/input/touch_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(PublisherCardPanel);

void PublisherCardPanel::Describe(Fields& fields) {
  fields("title", title)("line", line)("countdown", countdown)("countdownText", countdownText);
  fields("countdownRing", countdownRing)("closeButton", closeButton);
  fields("confirmButton", confirmButton);
}

void PublisherCardPanel::OnCreate() {
  closeButton->OnClick.Subscribe(this, [this] { PlayerClosed(false); });
  if (confirmButton) confirmButton->OnClick.Subscribe(this, [this] { PlayerClosed(true); });
}

void PublisherCardPanel::Setup(const PublisherCard& card, const PublisherCardText& words,
                               Callback<bool> onClosedByPlayer) {
  onClosed = std::move(onClosedByPlayer);
  isModal = card.IsModal();
  if (isModal) TouchManager::KeepInputOn(this);
  if (title) title->text = words.title;
  if (line) line->text = words.line;
  seconds = secondsLeft = card.seconds;
  if (countdown) countdown->SetActive(seconds > 0);
  ShowCountdown();
}

void PublisherCardPanel::Dismiss() {
  // Emptied before Destroy, so that OnDestroy finds no listener left to tell.
  onClosed = {};
  Destroy(object);
}

void PublisherCardPanel::OnUpdate() {
  // Reaching zero only stops the count; the card stays up until something closes it.
  if (secondsLeft <= 0) return;
  secondsLeft = std::max(0.0f, secondsLeft - Time::UnscaledDelta());
  ShowCountdown();
}

void PublisherCardPanel::OnDestroy() {
  // A scene that goes takes its cards along; the publisher must not wait for them.
  PlayerClosed(false);
  // Undoes the KeepInputOn of Setup here, because the buttons and Dismiss both end in Destroy.
  if (isModal) TouchManager::StopKeepingInputOn(this);
}

void PublisherCardPanel::PlayerClosed(bool isConfirmed) {
  // Taken out before Destroy and the call, since OnDestroy comes back through here and would
  // otherwise report a second close.
  const Callback<bool> closed = std::exchange(onClosed, {});
  Destroy(object);
  closed(isConfirmed);
}

void PublisherCardPanel::ShowCountdown() {
  if (seconds <= 0) return;
  // Rounded up, so 4.2 seconds left reads 5, and 0 shows only when the time is up.
  if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
  // With 7.5 of 30 seconds left the ring is a quarter full; the check at the top keeps the divisor
  // above zero.
  if (countdownRing) countdownRing->fillAmount = secondsLeft / seconds;
}

}  // namespace toyshelf
