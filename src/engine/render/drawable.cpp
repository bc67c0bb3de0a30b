/*
 * Keeps the list of shown drawables, in step with each one's flag, so repeated Show or Hide calls
 * do nothing and destruction leaves no dangling pointer.
 */
#include "engine/render/drawable.h"

#include <algorithm>

#include "engine/core/app_local.h"

namespace toyshelf {
namespace {

AppLocal<std::vector<Drawable*>> shown;

}  // namespace

const std::vector<Drawable*>& Drawable::Shown() { return *shown; }

Drawable::~Drawable() { Hide(); }

void Drawable::Show() {
  if (isShown) return;
  isShown = true;
  shown->push_back(this);
}

void Drawable::Hide() {
  if (!isShown) return;
  isShown = false;
  std::erase(*shown, this);
}

}  // namespace toyshelf
