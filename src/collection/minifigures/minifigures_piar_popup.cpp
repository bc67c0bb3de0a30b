/*
 * Shows one of two promotions, chosen by the flag in its window info, and leads on to the matching
 * series' shelf. Each showing sets the picture and header anew and subscribes both buttons again,
 * with the chosen promotion captured for the build button.
 */
#include "collection/minifigures/minifigures_piar_popup.h"

#include "collection/minifigures/minifigure_controller.h"
#include "collection/minifigures/minifigure_window_info.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/velnor_controller.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(MinifiguresPiarPopup);

void MinifiguresPiarPopup::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("headerText", headerText)("piarPopupImage", piarPopupImage);
  fields("unlockNewSeriesPopupImage", unlockNewSeriesPopupImage);
  fields("buildButton", buildButton)("laterButton", laterButton);
}

void MinifiguresPiarPopup::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  // Null or another kind of info gives the plain invitation. The flag is read here because the
  // next step moves the pointer away.
  const auto* info = dynamic_cast<const MinifigurePiarPopupWindowInfo*>(screenInfo.get());
  const bool isNewSeries = info && info->isNewSeriesPiarPopup;
  BaseWindow::Show(std::move(screenInfo));
  if (piarPopupImage) piarPopupImage->SetActive(!isNewSeries);
  if (unlockNewSeriesPopupImage) unlockNewSeriesPopupImage->SetActive(isNewSeries);
  if (headerText) {
    headerText->text = VelnorController::GetLocalizedString(
        isNewSeries ? NEW_SERIES_MINIFIGURES_KEY : YOU_CAN_PLAY_MINIFIGURES_KEY);
  }
  // A new token drops the subscriptions of the previous showing, so one tap does not act twice.
  shownListener = Token();
  buildButton->OnClick.Subscribe(&shownListener, [this, isNewSeries] {
    MinifigureController::Instance()->ShowMinifigureWindow(true, isNewSeries ? 2 : 1);
    WindowManager::Instance()->Hide(WindowType::MenuScreen);
    Hide({}, true);
  });
  laterButton->OnClick.Subscribe(&shownListener, [this] { Hide({}, true); });
}

}  // namespace toyshelf
