/*
 * Keeps one developer flag for each app, off until Set turns it on.
 */
#include "services/developer_mode.h"

#include "engine/core/app_local.h"

namespace toyshelf {
namespace {

AppLocal<bool> isOn{false};

}  // namespace

bool DeveloperMode::IsOn() { return isOn; }
void DeveloperMode::Set(bool value) { isOn = value; }

}  // namespace toyshelf
