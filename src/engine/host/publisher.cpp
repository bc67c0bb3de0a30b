/*
 * Holds the running app's publisher, and makes a desktop one at the first request when none is
 * installed.
 */
#include "engine/host/publisher.h"

#include "engine/assets/data.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/host/desktop_publisher.h"

namespace toyshelf {
namespace {

AppLocal<std::unique_ptr<Publisher>> current;

}  // namespace

Publisher& Publisher::Current() {
  if (!*current) {
    DesktopPublisherSettings settings;
    try {
      settings = DesktopPublisherSettings::Shipped();
    } catch (const AssetError& error) {
      // The game still runs, with every ad and switch off.
      LogError("{}", error.what());
    }
    *current = std::make_unique<DesktopPublisher>(std::move(settings));
  }
  return **current;
}

// Destroys the publisher held before, so a reference from Current() must not be kept across this
// call.
void Publisher::Install(std::unique_ptr<Publisher> publisher) { *current = std::move(publisher); }

}  // namespace toyshelf
