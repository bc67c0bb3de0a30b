#include "engine/render/gpu/device.h"

#include <cstdlib>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

namespace toyshelf::gpu {
namespace {

/// Draws into memory through EGL with no surface at all, which Mesa's software renderer offers.
class SurfacelessDevice final : public Device {
 public:
  explicit SurfacelessDevice(Vec2 size) : size(size) {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
      throw std::runtime_error("no display and no EGL surfaceless platform to draw without one");
    }
    // No surface is made, so the configuration need not offer windows.
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                 EGL_DONT_CARE, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglBindAPI(EGL_OPENGL_ES_API) ||
        !eglChooseConfig(display, attributes, &config, 1, &count) || count == 0) {
      Fail("EGL offers no OpenGL ES 3.0 configuration");
    }
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT) Fail("EGL cannot make an OpenGL ES 3.0 context");
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
      Fail("EGL cannot use a context without a surface");
    }
  }
  ~SurfacelessDevice() override { Release(); }

  Vec2 Size() const override { return size; }
  bool HasWindow() const override { return false; }
  // Waiting here, as a window's swap would, keeps the game from running frames ahead.
  void Present() override { glFinish(); }

 private:
  [[noreturn]] void Fail(const std::string& message) {
    Release();
    throw std::runtime_error(message);
  }
  void Release() {
    if (display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    // The display stays initialised: terminating it unloads the driver, which keeps some memory to
    // the end of the process, and the next opening would load it all again.
    display = EGL_NO_DISPLAY;
  }

  Vec2 size;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

class WindowDevice final : public Device {
 public:
  WindowDevice(Vec2 size, const std::string& title) {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      throw std::runtime_error("no display for a window: set DISPLAY or WAYLAND_DISPLAY");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(fmt::format("no display for a window: {}", SDL_GetError()));
    }
    // Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("no display for a window: set DISPLAY or WAYLAND_DISPLAY");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The scene is drawn into framebuffers of its own and copied here, so this needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(size.x), static_cast<int>(size.y),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("cannot make an OpenGL ES 3.0 context for the window");
    SDL_GL_SetSwapInterval(1);
  }
  ~WindowDevice() override { Release(); }

  Vec2 Size() const override {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
  }
  bool HasWindow() const override { return true; }
  void Present() override { SDL_GL_SwapWindow(window); }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Release();
    throw std::runtime_error(message);
  }
  void Release() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

}  // namespace

std::unique_ptr<Device> Device::Open(Vec2 size, bool isWindow, const std::string& title) {
  if (size.x < 1 || size.y < 1) {
    throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", size.x, size.y));
  }
  std::unique_ptr<Device> device;
  if (isWindow) {
    device = std::make_unique<WindowDevice>(size, title);
  } else {
    device = std::make_unique<SurfacelessDevice>(size);
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::string_view(version).find("OpenGL ES 3") == std::string_view::npos) {
    throw std::runtime_error(
        fmt::format("needs OpenGL ES 3.0, has {}", version ? version : "none"));
  }
  return device;
}

}  // namespace toyshelf::gpu
