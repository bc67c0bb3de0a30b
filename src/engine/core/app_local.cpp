#include "engine/core/app_local.h"

#include <vector>

namespace toyshelf {
namespace {

constinit std::vector<AppLocalBase*> inUse;

}  // namespace

void AppLocalBase::ResetAll() {
  // A value's destructor may bring another value back to life, which then joins the list.
  while (!inUse.empty()) {
    AppLocalBase* newest = inUse.back();
    inUse.pop_back();
    newest->Reset();
  }
}

void AppLocalBase::Enlist() { inUse.push_back(this); }

}  // namespace toyshelf
