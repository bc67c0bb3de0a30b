/*
 * Turns the publisher's requests into panels that it tracks by id. Show picks a template by the
 * card's kind, creates the panel on the shared layer, places it when the card has an area, sets it
 * up and records it. Close and the destructor dismiss panels without calling back. Templates and
 * words come from the look asset, and without it Show does nothing, not even call onClosed.
 */
#include "services/publisher_card_view.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {

REGISTER_ASSET(PublisherCardLook);

void PublisherCardLook::Describe(Fields& fields) {
  fields("layer", layer)("modal", modal)("exitDialog", exitDialog)("banner", banner);
  fields("native", native)("texts", texts);
}

PublisherCardCanvas::PublisherCardCanvas()
    : look(Assets::Load<PublisherCardLook>(PublisherCardLook::kPath)) {
  if (!look) LogError("There is no look for the publisher's cards at {}", PublisherCardLook::kPath);
}

PublisherCardCanvas::~PublisherCardCanvas() {
  for (const auto& [id, panel] : shown) {
    // A panel that its player closed, or that went with its scene, can still have an entry here.
    if (panel) panel->Dismiss();
  }
  if (layer) Destroy(layer->object);
}

void PublisherCardCanvas::Show(int id, const PublisherCard& card, Callback<bool> onClosed) {
  if (!look) return;
  const Ref<Canvas> canvas = Layer();
  const Ref<PublisherCardPanel> panel = Instantiate(TemplateOf(card.kind), canvas->object);
  if (card.area) {
    // The area is in screen pixels; the card's rect hangs from the canvas's bottom left corner.
    const Ref<UiRect> rect = panel->object->Get<UiRect>();
    const float scale = canvas->ScaleFactor();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    // At a scale factor of 2, an area at (100, 40) of 600 by 200 pixels becomes position (50, 20)
    // and size 300 by 100 in canvas units.
    rect->SetAnchoredPosition(card.area->min / scale);
    rect->SetSizeDelta(card.area->Size() / scale);
  }
  panel->Setup(card, TextOf(card), std::move(onClosed));
  // The entry outlives a close by the player; Close with the same id removes it.
  shown[id] = panel;
}

void PublisherCardCanvas::Close(int id) {
  const auto found = shown.find(id);
  if (found == shown.end()) return;
  if (found->second) found->second->Dismiss();
  shown.erase(found);
}

Ref<Canvas> PublisherCardCanvas::Layer() {
  if (!layer) layer = Instantiate(look->layer);
  return layer;
}

const Template<PublisherCardPanel>& PublisherCardCanvas::TemplateOf(
    PublisherCard::Kind kind) const {
  switch (kind) {
    case PublisherCard::Kind::Banner: return look->banner;
    case PublisherCard::Kind::Native: return look->native;
    case PublisherCard::Kind::ExitDialog: return look->exitDialog;
    case PublisherCard::Kind::Interstitial:
    case PublisherCard::Kind::Rewarded:
    case PublisherCard::Kind::Page: break;
  }
  return look->modal;
}

const PublisherCardText& PublisherCardCanvas::TextOf(const PublisherCard& card) const {
  // Static because the function returns a reference, which has to outlive the call.
  static const PublisherCardText kNone;
  const bool isPage =
      card.kind == PublisherCard::Kind::Page || card.kind == PublisherCard::Kind::ExitDialog;
  // Pages and the exit dialog find their words by the card's own name, the other kinds by the name
  // of the kind. A missing entry gives empty words, not an error.
  const auto found = look->texts.find(isPage ? card.name : std::string(EnumName(card.kind)));
  return found == look->texts.end() ? kNone : found->second;
}

}  // namespace toyshelf
