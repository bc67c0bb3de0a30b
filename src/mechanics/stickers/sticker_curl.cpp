#include "mechanics/stickers/sticker_curl.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "mechanics/stickers/sticker.h"

namespace toyshelf {

void StickerCurl::Describe(Fields& fields) {
  fields("faceRenderer", faceRenderer)("backRenderer", backRenderer)("size", size);
  fields("radius", radius)("lean", lean)("reach", reach)("peakPeel", peakPeel);
  fields("carriedReach", carriedReach)("rows", rows);
}

void StickerCurl::OnCreate() {
  face = std::make_shared<Mesh>(std::vector<Geometry>{Geometry()});
  back = std::make_shared<Mesh>(std::vector<Geometry>{Geometry()});
  faceRenderer->mesh = face;
  if (backRenderer) backRenderer->mesh = back;
  Reshape(0, 0, false);
}

void StickerCurl::OnLateUpdate() {
  const std::shared_ptr<Material>& material = faceRenderer->SlotMaterial(0);
  if (!material) return;
  const auto read = [&](const char* name) {
    const auto found = material->floats.find(name);
    return found == material->floats.end() ? 0.0f : found->second;
  };
  const float peel = read(Sticker::ANIMATOR_TIME_NAME);
  const float angle = read(Sticker::ANGLE_NAME);
  const bool isTurned = material->floats.contains(Sticker::ANGLE_NAME);
  if (peel != shownPeel || angle != shownAngle || isTurned != shownTurned) {
    Reshape(peel, angle, isTurned);
  }
}

void StickerCurl::Reshape(float peel, float angle, bool isTurned) {
  shownPeel = peel;
  shownAngle = angle;
  shownTurned = isTurned;
  // Once a drag has turned this object, the square is laid turned back by as much, so that the
  // print keeps its place.
  const float turn = isTurned ? angle + kPi : 0;
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  const auto place = [&](float x, float z) { return Vec2(c * x + s * z, -s * x + c * z); };
  const float half = size / 2;
  const float extent = std::abs(c) * half + std::abs(s) * half;
  // The fold line sweeps in from the leading edge as the peel grows to where it goes on by itself;
  // past that the sticker is off its card, and its corner settles back to a lift while carried.
  const float rising = std::min(peel / std::max(peakPeel, 1e-3f), 1.0f);
  const float settling = Clamp01((peel - peakPeel) / std::max(1 - peakPeel, 1e-3f));
  const float curled = peel <= peakPeel ? reach * rising : glm::mix(reach, carriedReach, settling);
  const float fold = extent - curled * 2 * extent;
  const float roll = std::max(radius, 1e-3f);
  const auto bend = [&](Vec2 at, Vec3& normal) {
    const float past = at.y - fold;
    if (past <= 0) {
      normal = kUp;
      return Vec3(at.x, 0, at.y);
    }
    // Round the roll up to the flap's lean, then straight on: the peeled part stands up and back.
    const float arc = std::min(past / roll, lean);
    normal = {0, std::cos(arc), -std::sin(arc)};
    const Vec3 onRoll(at.x, roll * (1 - std::cos(arc)), fold + roll * std::sin(arc));
    const float beyond = past - arc * roll;
    return onRoll + Vec3(0, std::sin(arc), std::cos(arc)) * beyond;
  };

  Geometry front;
  Geometry behind;
  const int count = std::max(rows, 2);
  for (int row = 0; row <= count; ++row) {
    for (int column = 0; column <= count; ++column) {
      const Vec2 uv{float(column) / count, float(row) / count};
      Vec3 normal;
      const Vec3 position = bend(place((uv.x - 0.5f) * size, (uv.y - 0.5f) * size), normal);
      front.vertices.push_back({.position = position, .normal = normal, .uv = uv});
      // The back sits a hair behind the print, so that the two never fight.
      behind.vertices.push_back(
          {.position = position - normal * 0.002f, .normal = -normal, .uv = uv});
    }
  }
  front.AddGrid(count, count);
  behind.AddGrid(count, count, true);
  face->Replace({std::move(front)});
  back->Replace({std::move(behind)});
}

REGISTER_COMPONENT(StickerCurl);

}  // namespace toyshelf
