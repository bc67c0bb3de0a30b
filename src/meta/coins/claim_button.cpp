/*
 * Gives access to a button and writes its label; SetText needs `buttonText` to be set.
 */
#include "meta/coins/claim_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace toyshelf {

REGISTER_COMPONENT(ClaimButton);

void ClaimButton::Describe(Fields& fields) { fields("button", button)("buttonText", buttonText); }

void ClaimButton::SetText(const std::string& text) { buttonText->text = text; }

}  // namespace toyshelf
