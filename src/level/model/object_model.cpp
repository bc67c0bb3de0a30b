/*
 * Keeps the list of a model's pieces and the packs of pieces that can replace one another, and
 * answers questions about both. The authoring methods fill this data: the pieces are collected
 * first, then grouped by a key cut from their names, and the highest one is remembered. During
 * play the packs decide whether one piece may stand in for another, and the remaining methods pass
 * one switch on to each piece.
 */
#include "level/model/object_model.h"

#include <algorithm>
#include <charconv>

#include "engine/render/mesh_renderer.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"

namespace toyshelf {

REGISTER_COMPONENT(ObjectModel);

namespace {

bool IsInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void ObjectModel::Describe(Fields& fields) {
  fields("similarParts", similarParts)("allObjectParts", allObjectParts);
  fields("upDetailTransform", upDetailTransform);
}

// Without a highest piece the root's own height is used.
Vec3 ObjectModel::UpModelPosition() const {
  const Vec3 root = object->Position();
  return {root.x, upDetailTransform ? upDetailTransform->Position().y : root.y, root.z};
}

// Only the first pack holding `first` is looked at. `isNeedChange` is set as soon as that pack is
// found, even if `second` is not in it, so it calls for a swap only together with a true result.
bool ObjectModel::IsSimilarObjects(Ref<ObjectPart> first, Ref<ObjectPart> second,
                                   bool& isNeedChange) const {
  isNeedChange = false;
  if (first == second) return true;
  for (const ObjectPartsPack& pack : similarParts) {
    if (std::ranges::find(pack.objectParts, first) == pack.objectParts.end()) continue;
    isNeedChange = true;
    return std::ranges::find(pack.objectParts, second) != pack.objectParts.end();
  }
  return false;
}

std::vector<Ref<ObjectPart>>& ObjectModel::GetSimilarObjects(Ref<ObjectPart> part) {
  for (ObjectPartsPack& pack : similarParts) {
    if (std::ranges::find(pack.objectParts, part) != pack.objectParts.end()) {
      return pack.objectParts;
    }
  }
  // Each list is allocated on its own, so a reference given out earlier survives the growth of
  // `loneParts`. A second call for the same lone piece gives a separate list.
  return *loneParts.emplace_back(std::make_unique<std::vector<Ref<ObjectPart>>>(1, part));
}

void ObjectModel::DisableShadows() {
  for (const Ref<ObjectPart>& part : allObjectParts) {
    if (part) part->DisableShadows();
  }
}

void ObjectModel::ShowFinished(bool isFinished) {
  for (const Ref<ObjectPart>& part : allObjectParts) {
    if (part) part->ShowFinished(isFinished);
  }
}

void ObjectModel::EnableShadows() {
  for (const Ref<ObjectPart>& part : allObjectParts) {
    if (part) part->EnableShadows();
  }
}

void ObjectModel::RemoveAllPhysicsComponent() {
  for (const Ref<ObjectPart>& part : allObjectParts) part->RemoveAllPhysicsComponents();
}

void ObjectModel::DisableAllPhysics() {
  for (const Ref<ObjectPart>& part : allObjectParts) part->DisableRigidbody(true);
}

void ObjectModel::EnableColliders() {
  for (const Ref<ObjectPart>& part : allObjectParts) part->EnableCollider();
}

void ObjectModel::FindObjectParts() {
  allObjectParts = object->GetAllInChildren<ObjectPart>();
  for (const Ref<ObjectPart>& part : allObjectParts) part->object->layer = kPiecesLayer;
}

std::string ObjectModel::SimilarityKey(std::string_view name) {
  // Cuts the last "_" and what follows; a name without one stays whole.
  const std::string_view key = name.substr(0, std::min(name.rfind('_'), name.size()));
  const std::string_view first = key.substr(0, std::min(key.find('_'), key.size()));
  // Only a leading whole number is stripped: "red_wheel_2" keeps "red_wheel", and "3_left",
  // already cut to "3", stays "3".
  if (first.size() == key.size() || !IsInteger(first)) return std::string(key);
  const std::string leading = std::string(first) + "_";
  std::string stripped;
  // Removes the number wherever it recurs with its "_", not just in front: "3_wheel3_big_1" is cut
  // to "3_wheel3_big" and ends as "wheelbig".
  for (size_t at = 0; at < key.size();) {
    if (key.substr(at, leading.size()) == leading) {
      at += leading.size();
    } else {
      stripped.push_back(key[at++]);
    }
  }
  return stripped;
}

void ObjectModel::FindSimilarDetails() {
  similarParts.clear();
  std::vector<std::string> keys;
  for (const Ref<ObjectPart>& part : allObjectParts)
    keys.push_back(SimilarityKey(part->object->name));
  std::vector<bool> isGrouped(allObjectParts.size());
  for (size_t i = 0; i < allObjectParts.size(); ++i) {
    // Pieces whose key is plain "detail" never form a pack, however many share it.
    if (isGrouped[i] || keys[i] == "detail") continue;
    ObjectPartsPack pack{{allObjectParts[i]}};
    for (size_t j = i + 1; j < allObjectParts.size(); ++j) {
      if (isGrouped[j] || keys[j] != keys[i]) continue;
      pack.objectParts.push_back(allObjectParts[j]);
      isGrouped[j] = true;
    }
    // Keys wheel, door, wheel give one pack with the first and third pieces. The door gets none,
    // and `GetSimilarObjects` makes a list for it on demand.
    if (pack.objectParts.size() > 1) similarParts.push_back(std::move(pack));
  }
}

void ObjectModel::FindUpDetail() {
  upDetailTransform = {};
  for (const Ref<ObjectPart>& part : allObjectParts) {
    // The strict comparison keeps the earliest of equally high pieces. Heights are those of the
    // objects' positions, not of their meshes' tops.
    if (!upDetailTransform || part->object->Position().y > upDetailTransform->Position().y) {
      upDetailTransform = part->object;
    }
  }
}

// The order matters: grouping and the height search both read `allObjectParts`, and the slots are
// saved in the order `FindParts` sets.
void ObjectModel::FixOldObjectModel() {
  FindObjectParts();
  FindSimilarDetails();
  FindUpDetail();
  if (const Ref<Detail> detail = object->Get<Detail>()) {
    detail->FindParts();
    detail->SavePartsLocation();
  }
}

void ObjectModel::FixModelMeshes() {
  for (const ObjectPartsPack& pack : similarParts) {
    const Ref<ObjectPart>& first = pack.objectParts.front();
    // A first piece without a renderer leaves its whole pack untouched, full meshes included.
    if (!first->meshRenderer) continue;
    for (const Ref<ObjectPart>& part : pack.objectParts) {
      if (part->meshRenderer) part->meshRenderer->mesh = first->meshRenderer->mesh;
      if (first->fullMesh) part->fullMesh = first->fullMesh;
    }
  }
}

}  // namespace toyshelf
