/*
 * Shows and hides the panel through its base class and keeps a shared flag for IsShowing. Show and
 * Close set that flag; a bare Hide leaves it alone.
 */
#include "meta/coins/add_coin_view.h"

#include "engine/ui/button.h"

namespace toyshelf {

REGISTER_COMPONENT(AddCoinView);

void AddCoinView::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("exitBtn", exitBtn);
}

void AddCoinView::OnCreate() {
  PanelBase::OnCreate();
  *instance = this;
}

void AddCoinView::OnStart() {
  exitBtn->OnClick.Subscribe(this, &AddCoinView::Close);
  Hide();
}

void AddCoinView::Show() {
  *isViewShowing = true;
  PanelBase::Show();
}

void AddCoinView::Close() {
  *isViewShowing = false;
  Hide();
}

}  // namespace toyshelf
