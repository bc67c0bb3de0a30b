#pragma once

#include <string>
#include <string_view>

namespace toyshelf {

class SceneObject;

/// The message code that an authored label on `label` reading `text` is given: the name of the
/// topmost object below the root of its tree, "_", then the letters and digits of its text, all
/// in lower case. A label reading "Tap to start!" in the tree of "MenuWindow" gets
/// "menuwindow_taptostart".
std::string DeriveLocalizationKey(const SceneObject& label, std::string_view text);

}  // namespace toyshelf
