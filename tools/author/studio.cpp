/*
 * Sets up a small scene with sun, desk, stage, camera and a label chip, and photographs what
 * stands on the stage. Shoot measures the stage, places the camera to fit, sizes the chip to its
 * text, draws one frame and reads the pixels back. Compose then copies such pictures into a grid,
 * and Save writes the result to disk. The desk, light, camera and label stand outside the stage,
 * so Clear leaves them in place between subjects.
 */
#include "author/studio.h"

#include <filesystem>
#include <stdexcept>

#include "author/pieces.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace toyshelf::author {
namespace {

constexpr float kFieldOfView = 30;
constexpr Color kBackdrop{0.965f, 0.906f, 0.812f, 1};
constexpr Color kInk{0.231f, 0.165f, 0.353f, 1};
constexpr int kMargin = 10;

Ref<SceneObject> MakeDesk() {
  const Ref<SceneObject> desk = SceneObject::Create("Desk");
  // Half the box's thickness of 0.5, which brings the desk's top to y = 0, where subjects stand.
  desk->SetLocalPosition({0, -0.25f, 0});
  desk->Add<MeshRenderer>([](MeshRenderer& renderer) {
    renderer.mesh = Mesh::FromData(Data::FromYaml("{shape: box, size: [40, 0.5, 40]}", "desk"));
    auto wood = std::make_shared<Material>();
    wood->color = kWhite;
    wood->gloss = 0.25f;
    wood->texture = Texture::FromFile("art/desk/wood");
    wood->tiling = {8, 8};
    renderer.materials = {wood};
    renderer.castsShadows = false;
  });
  return desk;
}

}  // namespace

Studio::Studio() {
  constexpr int tile = kTile;
  // A window that is already open is used as it is, at whatever size it has.
  if (!Graphics::IsOpen()) Graphics::Open(Vec2(float(tile)), false, "toyshelf-author");
  const Ref<SceneObject> sun = SceneObject::Create("Sun");
  sun->SetLocalEulerAngles({52, -35, 0});
  sun->Add<Light>([](Light& light) {
    light.intensity = 1.05f;
    light.shadowStrength = 0.7f;
  });
  MakeDesk();
  stage = SceneObject::Create("Stage");
  camera = SceneObject::Create("Camera")->Add<Camera>([](Camera& camera) {
    camera.isMain = true;
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = 0.1f;
    camera.background = kBackdrop;
  });

  const Ref<SceneObject> canvas = SceneObject::Create("Labels");
  // One canvas unit is one pixel of a picture, so the label sizes below can be worked out from the
  // tile.
  canvas->Add<Canvas>()->SetReferenceResolution(Vec2(float(tile)));
  chip = SceneObject::Create("Chip", canvas);
  chip->Add<UiRect>([](UiRect& rect) {
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
  });
  chip->Add<Image>([](Image& image) {
    image.sprite = Texture::FromFile("art/ui/pill_white");
    image.border = Vec4(30);
    image.color = {1, 1, 1, 0.92f};
  });
  const Ref<SceneObject> label = SceneObject::Create("Text", chip);
  label->Add<UiRect>([](UiRect& rect) {
    // Stretched over the whole chip with nothing added, so the text follows when Shoot resizes the
    // chip.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
  });
  text = label->Add<Text>([&](Text& text) {
    text.fontSize = float(tile) / 14;
    text.isBold = true;
    text.isWrapping = false;
    text.color = kInk;
  });
}

Studio::~Studio() = default;

void Studio::Clear() {
  for (const Ref<SceneObject>& child : stage->Children()) DestroyImmediately(child);
}

Picture Studio::Shoot(float yaw, float pitch, const std::string& label) {
  Bounds bounds = DrawnBounds(*stage, false);
  // An empty stage is framed as a point at the origin, and the least radius below keeps the camera
  // from landing on it.
  if (bounds.IsEmpty()) bounds.Add(Vec3());
  // Room at the bottom for the name, and the whole subject in a sphere that the view holds.
  const float radius = std::max(glm::length(bounds.Size()) / 2, 0.2f);
  // A sphere just fits a view at radius / sin(half the angle), and the factor moves a little
  // closer. Radius 1 at 30 degrees gives 1 / 0.259 * 0.95, about 3.67.
  const float distance = radius / std::sin(glm::radians(kFieldOfView / 2)) * 0.95f;
  const Quat turn = FromEuler({pitch, yaw, 0});
  // Aiming below the centre moves the subject up in the picture, clear of the label.
  const Vec3 aim = bounds.Center() - Vec3(0, radius * 0.12f, 0);
  camera->object->SetRotation(turn);
  camera->object->SetPosition(aim - turn * kForward * distance);

  text->text = label;
  chip->SetActive(!label.empty());
  // Measured after the new text is set, since the chip's size comes from it.
  const Vec2 size = text->PreferredSize(0);
  chip->Get<UiRect>()->SetSize({size.x + float(kTile) / 10, size.y * 1.35f});
  chip->Get<UiRect>()->SetAnchoredPosition({0, float(kTile) / 40});
  Canvas::Of(*chip)->Refresh();

  Graphics::DrawFrame();
  return Graphics::ReadPixels();
}

// The first picture sets the cell size, so all must be equally large, and `columns` must be at
// least 1. Tiles of 400 make cells of 420, so two columns give a sheet 860 wide, with tiles
// starting at 20 and 440.
Picture Compose(const std::vector<Picture>& tiles, int columns) {
  if (tiles.empty()) throw std::runtime_error("there is nothing to draw");
  const int width = tiles.front().width + 2 * kMargin;
  const int height = tiles.front().height + 2 * kMargin;
  // Rounds up, so a last row that is not full still gets its place: 10 tiles in 4 columns need 3
  // rows.
  const int rows = (int(tiles.size()) + columns - 1) / columns;
  Picture sheet{columns * width + 2 * kMargin, rows * height + 2 * kMargin};
  sheet.pixels.resize(size_t(sheet.width) * sheet.height * 4);
  const uint8_t paper[] = {250, 243, 230, 255};
  // Four bytes to a pixel, so `i % 4` picks the channel.
  for (size_t i = 0; i < sheet.pixels.size(); ++i) sheet.pixels[i] = paper[i % 4];
  for (size_t index = 0; index < tiles.size(); ++index) {
    const Picture& tile = tiles[index];
    const int left = kMargin * 2 + int(index) % columns * width;
    const int top = kMargin * 2 + int(index) / columns * height;
    for (int y = 0; y < tile.height; ++y) {
      std::copy_n(&tile.pixels[size_t(y) * tile.width * 4], size_t(tile.width) * 4,
                  &sheet.pixels[(size_t(top + y) * sheet.width + left) * 4]);
    }
  }
  return sheet;
}

void Save(const Picture& picture, const std::string& file) {
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare file name has no parent folder, and then there is nothing to create.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace toyshelf::author
