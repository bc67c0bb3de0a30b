/*
 * Keeps the list of overlay sources now shown, which `isShown` lets each source enter only once,
 * and hands it out sorted for drawing.
 */
#include "engine/render/overlay.h"

#include <algorithm>

#include "engine/core/app_local.h"

namespace toyshelf {
namespace {

AppLocal<std::vector<OverlaySource*>> shown;

}  // namespace

std::vector<OverlaySource*> OverlaySource::Shown() {
  // Sorting a copy leaves `shown` in the order of showing, which the stable sort keeps for ties.
  std::vector<OverlaySource*> sources = *shown;
  std::ranges::stable_sort(sources, {}, &OverlaySource::Order);
  return sources;
}

OverlaySource::~OverlaySource() { Hide(); }

void OverlaySource::Show() {
  if (isShown) return;
  isShown = true;
  shown->push_back(this);
}

void OverlaySource::Hide() {
  if (!isShown) return;
  isShown = false;
  std::erase(*shown, this);
}

}  // namespace toyshelf
