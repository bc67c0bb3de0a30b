/*
 * Compares the ad-board switch with isEnable once, at creation; later changes go unnoticed.
 */
#include "services/ad_board.h"

#include "services/ab_test_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(EnableObjectByAdBoardParameter);

void EnableObjectByAdBoardParameter::OnCreate() {
  object->SetActive(AbTestController::IsAdBoardEnabled() == isEnable);
}

}  // namespace toyshelf
