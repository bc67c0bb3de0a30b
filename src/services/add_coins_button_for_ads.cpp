/*
 * Turns a click into a request for the rewarded video and raises OnSuccess only when that video
 * was watched; crediting the coins is left to whoever subscribes.
 */
#include "services/add_coins_button_for_ads.h"

#include "engine/ui/button.h"
#include "services/velnor_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(AddCoinsButtonForAds);

void AddCoinsButtonForAds::Describe(Fields& fields) {
  fields("button", button)("addCoinsCount", addCoinsCount)("adsPlacement", adsPlacement);
}

void AddCoinsButtonForAds::OnCreate() {
  button->OnClick.Subscribe(this, [this] {
    // The placement is read at the click, so a SetPlacement made after OnCreate still counts.
    VelnorController::ShowRewarded(adsPlacement, {this, [this](bool isWatched) {
                                                    if (isWatched) OnSuccess(addCoinsCount);
                                                  }});
  });
}

}  // namespace toyshelf
