/*
 * Owns the one graphics state of the process and runs each frame through it. `DrawFrame` gathers
 * the drawables once, lets every camera draw them in depth order into one multisampled screen
 * target, adds the overlays, then resolves and presents. `Camera::RenderTo` makes a separate pass
 * into a picture, and its cost is carried over to the next frame's stats. While nothing is open,
 * the entry points return early or hand back empty values.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/core/fault.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/renderer.h"
#include "engine/render/overlay.h"
#include "engine/scene/tracked.h"

namespace toyshelf {
namespace {

constexpr int kSamples = 4;

struct CameraTarget {
  std::weak_ptr<const Texture> texture;
  gpu::Target target;
};

// The graphics outlive any one app: a window stays open across a relaunch. What they keep of an
// app's meshes and pictures watches those and goes with them.
struct State {
  // Declared first and so destroyed last: if `Open` throws halfway, the members below still
  // release their GL objects while the context exists.
  std::unique_ptr<gpu::Device> device;
  std::unique_ptr<gpu::Renderer> renderer;
  gpu::Target screen;
  int samples = kSamples;
  std::unordered_map<const Texture*, CameraTarget> cameraTargets;
  FrameStats last;
  // What `RenderTo` has cost since the last `DrawFrame` began; that call takes it over and resets
  // it.
  FrameStats pending;
};

std::unique_ptr<State>& Current() {
  static std::unique_ptr<State> state;
  return state;
}

std::vector<DrawItem> GatherWorld() {
  std::vector<DrawItem> items;
  for (const Drawable* drawable : Drawable::Shown()) {
    Guarded([&] { drawable->Gather(items); });
  }
  // Later passes get only items that have both a mesh and a material.
  std::erase_if(items, [](const DrawItem& item) { return !item.mesh || !item.material; });
  return items;
}

gpu::View ViewOf(const Camera& camera, float aspect) {
  // The order must match the fields of `View`. The slope is a tangent: a field of view of 90
  // degrees gives tan(45°) = 1.
  return {camera.ViewMatrix(),       camera.ProjectionMatrix(aspect),
          camera.object->Position(), std::tan(glm::radians(camera.fieldOfView) / 2),
          camera.cullingMask,        camera.background};
}

}  // namespace

void Graphics::Open(Vec2 size, bool isWindow, const std::string& title) {
  Close();
  auto state = std::make_unique<State>();
  state->device = gpu::Device::Open(size, isWindow, title);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  state->samples = std::min(kSamples, static_cast<int>(maxSamples));
  state->renderer = std::make_unique<gpu::Renderer>();
  state->screen = gpu::Target(state->device->Size(), state->samples);
  // Published only once everything is built; a throw above leaves the graphics closed.
  Current() = std::move(state);
}

bool Graphics::IsOpen() { return Current() != nullptr; }

void Graphics::Close() {
  if (State* state = Current().get()) {
    // GL objects go before the context that holds them.
    state->cameraTargets.clear();
    state->screen = {};
    state->renderer.reset();
  }
  Current().reset();
}

Vec2 Graphics::Size() { return Current() ? Current()->screen.Size() : Vec2(); }

void Graphics::DrawFrame() {
  State* state = Current().get();
  if (!state) return;
  state->renderer->Sweep();
  std::erase_if(state->cameraTargets,
                [](const auto& entry) { return entry.second.texture.expired(); });
  const Vec2 size = state->device->Size();
  // Follows a resized window; the old buffers live until the new ones are complete.
  if (size != state->screen.Size()) state->screen = gpu::Target(size, state->samples);

  gpu::Renderer& renderer = *state->renderer;
  // Starts from the cost of the `RenderTo` passes, so 100 triangles drawn there count towards this
  // frame.
  renderer.stats = std::exchange(state->pending, {});
  std::vector<Camera*> cameras = Tracked<Camera>::All();
  // Sorts a copy of the list; cameras of equal depth keep their order in it.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  // A first camera with a background of its own clears the whole picture anyway.
  if (cameras.empty() || cameras.front()->background.a <= 0) {
    state->screen.Bind();
    // `glClear` obeys the depth mask, so depth would stay uncleared if an earlier pass had left
    // writing off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  const std::vector<DrawItem> items = GatherWorld();
  for (const Camera* camera : cameras) {
    renderer.DrawWorld(ViewOf(*camera, size.x / size.y), items, state->screen);
  }
  renderer.DrawOverlay(OverlaySource::Shown(), state->screen);

  state->screen.Resolve();
  if (state->device->HasWindow()) state->screen.Show(size);
  state->device->Present();
  state->last = renderer.stats;
}

// Reads the resolved picture, since multisampled buffers cannot be read directly.
Picture Graphics::ReadPixels() {
  State* state = Current().get();
  if (!state) return {};
  const Vec2 size = state->screen.Size();
  Picture picture{static_cast<int>(size.x), static_cast<int>(size.y)};
  const size_t row = static_cast<size_t>(picture.width) * 4;
  std::vector<uint8_t> bottomUp(row * picture.height);
  state->screen.BindPicture();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  picture.pixels.resize(bottomUp.size());
  for (int y = 0; y < picture.height; ++y) {
    // GL hands over the bottom row first, so the rows are flipped: with a height of 3, row 0 comes
    // from row 2.
    std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>((picture.height - 1 - y) * row), row,
                picture.pixels.begin() + static_cast<ptrdiff_t>(y * row));
  }
  return picture;
}

FrameStats Graphics::Stats() { return Current() ? Current()->last : FrameStats(); }

bool Picture::SavePng(const std::filesystem::path& file) const {
  if (width <= 0 || height <= 0) return false;
  return stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

void Camera::RenderTo(Texture& picture) const {
  State* state = Current().get();
  if (!state || !picture.IsRenderTarget()) return;
  gpu::Renderer& renderer = *state->renderer;
  CameraTarget& entry = state->cameraTargets[&picture];
  // A new entry has an empty weak pointer, which counts as expired, and so does one whose picture
  // died and left its address to another. The size check retries a new entry whose target failed
  // to build.
  if (entry.texture.expired() || !entry.target.Size().x) {
    entry.texture = picture.weak_from_this();
    entry.target = gpu::Target(picture.Size(), state->samples, renderer.TextureOf(picture));
  }
  // Sets the running counters aside so this pass is measured from zero; they are put back at the
  // end.
  const FrameStats frame = std::exchange(renderer.stats, {});
  entry.target.Bind();
  glDepthMask(GL_TRUE);
  // Starts see-through, unlike the screen's opaque black.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  const Vec2 size = picture.Size();
  renderer.DrawWorld(ViewOf(*this, size.x / size.y), GatherWorld(), entry.target);
  entry.target.Resolve();
  state->pending.triangles += renderer.stats.triangles;
  state->pending.drawCalls += renderer.stats.drawCalls;
  renderer.stats = frame;
}

}  // namespace toyshelf
