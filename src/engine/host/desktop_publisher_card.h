#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace toyshelf {

/// A plain card that the desktop publisher puts over the game in place of an ad or a platform page.
struct PublisherCard {
  enum class Kind { Banner, Interstitial, Rewarded, Native, Page, ExitDialog };

  Kind kind = Kind::Page;
  /// The placement, or the page: "privacy_policy", "user_agreement", "more_games", "exit".
  std::string name;
  /// Where a native ad goes, in screen pixels; none for the other kinds.
  std::optional<Rect> area;
  /// How long a rewarded video runs before it pays, in seconds; 0 for the other kinds.
  float seconds = 0;

  /// A modal card covers the game, which stands still beneath it.
  bool IsModal() const { return kind != Kind::Banner && kind != Kind::Native; }
};

/// Draws the desktop publisher's cards. The publisher owns it and decides when cards come and go;
/// the view only shows them and hears the player.
class PublisherCardView {
 public:
  virtual ~PublisherCardView() = default;

  /// Puts `card` up until `Close(id)`, or until the player closes it: then the view takes it down
  /// itself and calls `onClosed`, with true when the player confirmed (on the exit dialog: quit).
  virtual void Show(int id, const PublisherCard& card, Callback<bool> onClosed) = 0;
  virtual void Close(int id) = 0;
};

}  // namespace toyshelf
