/*
 * Saves progress ahead of showing it: on start the block reads the current skin and its
 * percentage, adds the step to the settings, and then animates from the old value to the new one.
 * Once the target reaches 100 the settings have already moved on to the next skin, so
 * fillingObject keeps the finished one for the preview, the reward and its name. The end of the
 * fill creates the previewer, and a successful rewarded video leads to ObjectTaken, which records
 * the skin and swaps the two panels.
 */
#include "mechanics/filling/filling_ui_logic.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mechanics/filling/filling_object.h"
#include "mechanics/filling/filling_object_previewer.h"
#include "mechanics/filling/filling_settings.h"
#include "services/velnor_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(FillingUiLogic);

namespace {

constexpr int kFull = 100;

}  // namespace

void FillingUiLogic::Describe(Fields& fields) {
  fields("backgroundImage", backgroundImage)("fillableImage", fillableImage);
  fields("percentText", percentText)("fillAnimationInfo", fillAnimationInfo);
  fields("mainObject", mainObject)("buyButton", buyButton);
  fields("fillingObjectPreviewerPrefab", fillingObjectPreviewerPrefab);
  fields("fillingInfo", fillingInfo)("previewInfo", previewInfo);
}

void FillingUiLogic::OnStart() {
  const std::shared_ptr<FillingSettings> settings = FillingSettings::Instance();
  int percents = 0;
  if (settings) fillingObject = settings->GetObject(percents);
  if (buyButton) buyButton->OnClick.Subscribe(this, &FillingUiLogic::BuyButton_OnClick);
  if (!fillingObject) {
    if (mainObject) mainObject->SetActive(false);
    return;
  }
  ShowPercents(percents);
  // The step is added before the animation begins, so closing the block halfway through the fill
  // does not lose it. settings cannot be null here, because fillingObject is filled from it alone.
  settings->AddPercents(settings->PercentStep());
  int target = percents + settings->PercentStep();
  // From 95 with a step of 10 the sum is 105, shown as 100; the extra 5 is dropped, since the next
  // skin starts from 0.
  if (target >= kFull) {
    target = kFull;
    settings->SkinShowed();
    isSkinWillShown = true;
    // Raised inside OnStart, so a listener has to subscribe before then or ask IsSkinWillShown()
    // later.
    OnObjectWillShown();
  }
  if (fillableImage) {
    fillableImage->sprite = fillingObject->TopFillableIcon();
    fillableImage->fillAmount = static_cast<float>(percents) / kFull;
  }
  if (backgroundImage) backgroundImage->sprite = fillingObject->BackgroundIcon();
  fillAnimationInfo
      .Setup(
          tween::Value(this, static_cast<float>(percents), static_cast<float>(target),
                       fillAnimationInfo.duration,
                       [this](float value) { ShowPercents(static_cast<int>(std::round(value))); }),
          this)
      .OnComplete({this, [this, target] {
                     ShowPercents(target);
                     if (target < kFull) return;
                     fillingObjectPreviewer = Instantiate(fillingObjectPreviewerPrefab);
                     fillingObjectPreviewer->Initialize(fillingObject);
                     OnObjectShown();
                   }});
}

void FillingUiLogic::ShowPercents(int value) {
  if (percentText) percentText->text = std::to_string(value) + "%";
  if (fillableImage) fillableImage->fillAmount = static_cast<float>(value) / kFull;
}

void FillingUiLogic::BuyButton_OnClick() {
  VelnorController::ShowRewarded(adsPlacement, {this, [this](bool isSuccess) {
                                                  if (!isSuccess) return;
                                                  ObjectTaken();
                                                  if (buyButton) buyButton->isInteractable = false;
                                                }});
}

void FillingUiLogic::ObjectTaken() {
  if (!isSkinWillShown || !fillingObject) return;
  if (const std::shared_ptr<FillingSettings> settings = FillingSettings::Instance()) {
    settings->SkinTaken(fillingObject);
  }
  if (fillingInfo) fillingInfo->SetActive(false);
  if (previewInfo) previewInfo->SetActive(true);
  // The previewer exists once the fill has ended; until then the name comes from the template.
  const Ref<FillingObject> skin =
      fillingObjectPreviewer ? fillingObjectPreviewer->Skin() : Ref<FillingObject>();
  OnObjectTaken(skin ? skin->object->name : fillingObject->object->name);
}

void FillingUiLogic::OnDestroy() {
  // The fill's callbacks capture this, so they must not outlive the component.
  tween::Kill(this);
  if (fillingObjectPreviewer) Destroy(fillingObjectPreviewer->object);
}

}  // namespace toyshelf
