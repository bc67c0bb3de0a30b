#include "engine/host/device.h"
#include "engine/render/graphics.h"

// The screen, as the render tests see it: the graphics' size while they are open, else the
// game's default size.

namespace toyshelf {

Vec2 Screen::Size() { return Graphics::IsOpen() ? Graphics::Size() : Vec2(540, 960); }

Rect Screen::SafeArea() { return {{0, 0}, Size()}; }

}  // namespace toyshelf
