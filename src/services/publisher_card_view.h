#pragma once

#include <map>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/host/desktop_publisher_card.h"
#include "services/publisher_card_panel.h"

namespace toyshelf {

class Canvas;

/// How the desktop publisher's cards look: the canvas they lie on, a template for each kind of
/// card, and their words by kind, or by page for the platform's pages.
class PublisherCardLook final : public Asset {
 public:
  static constexpr const char* kPath = "services/publisher/cards";

  void Describe(Fields& fields) override;

  Template<Canvas> layer;
  /// Interstitials, videos and pages: over the whole screen.
  Template<PublisherCardPanel> modal;
  Template<PublisherCardPanel> exitDialog;
  /// Along the bottom of the screen.
  Template<PublisherCardPanel> banner;
  /// Laid into the area that the game gives.
  Template<PublisherCardPanel> native;
  std::map<std::string, PublisherCardText> texts;
};

/// Draws the desktop publisher's cards on a canvas of their own over everything else. The game
/// hands one to the publisher when its scene comes up.
class PublisherCardCanvas final : public PublisherCardView {
 public:
  PublisherCardCanvas();
  ~PublisherCardCanvas() override;

  void Show(int id, const PublisherCard& card, Callback<bool> onClosed) override;
  void Close(int id) override;

 private:
  /// The canvas, made again when a scene that held it has gone.
  Ref<Canvas> Layer();
  const Template<PublisherCardPanel>& TemplateOf(PublisherCard::Kind kind) const;
  const PublisherCardText& TextOf(const PublisherCard& card) const;

  std::shared_ptr<PublisherCardLook> look;
  Ref<Canvas> layer;
  std::map<int, Ref<PublisherCardPanel>> shown;
};

}  // namespace toyshelf
