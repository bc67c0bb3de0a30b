/*
 * Opens and closes one native ad placement and tracks which item is current. `isShowing` records
 * what was asked for and stops a second opening; `Hide` leaves the current item in place so that
 * the static pair can bring it back.
 */
#include "services/zavu_push_item.h"

#include "engine/host/publisher.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf {

REGISTER_COMPONENT(ZavuPushItem);

void ZavuPushItem::Describe(Fields& fields) { fields("content", content); }

void ZavuPushItem::Show() {
  if (isShowing) return;
  currentZavuPushItem = Ref<ZavuPushItem>(this);
  Open();
}

void ZavuPushItem::Close() {
  if (!isShowing) return;
  isShowing = false;
  currentZavuPushItem = Ref<ZavuPushItem>();
  Publisher::Current().CloseAd(kPlacement);
}

void ZavuPushItem::CheckShow() {
  if (!isShowing) Open();
}

void ZavuPushItem::Hide() {
  isShowing = false;
  Publisher::Current().CloseAd(kPlacement);
}

void ZavuPushItem::ShowCurrentZavuPushItem() {
  if (const Ref<ZavuPushItem> item = *currentZavuPushItem) item->CheckShow();
}

void ZavuPushItem::HideCurrentZavuPushItem() {
  if (const Ref<ZavuPushItem> item = *currentZavuPushItem) item->Hide();
}

void ZavuPushItem::Open() {
  isShowing = true;
  // The rectangle is taken at each opening, so `content` has to be in place before `Show` or
  // `CheckShow`.
  Publisher::Current().ShowNative(kPlacement, content->ScreenRect(), true);
}

}  // namespace toyshelf
