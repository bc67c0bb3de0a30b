/*
 * Installs a `FakePublisher` when the fixture is built and a fresh one after each relaunch, so
 * answers and records never carry over.
 */
#pragma once

#include "engine/host/device.h"
#include "services/fake_publisher.h"
#include "support/app_test.h"

namespace toyshelf {

/// A running app whose publisher is a `FakePublisher`.
class ServicesTest : public AppTest {
 protected:
  ServicesTest() { InstallFake(); }

  void RelaunchAsDeveloper(bool isDeveloper) {
    Relaunch();
    Device::SetDeveloperMode(isDeveloper);
    InstallFake();
  }

  // Not owned: the installed publisher is. It points to another object after each relaunch.
  FakePublisher* publisher = nullptr;

 private:
  void InstallFake() {
    auto made = std::make_unique<FakePublisher>();
    publisher = made.get();
    Publisher::Install(std::move(made));
  }
};

}  // namespace toyshelf
