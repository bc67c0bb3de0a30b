#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace toyshelf {

class ObjectPart;

/// Pieces that can stand in for one another: one shape, size and colour.
struct ObjectPartsPack {
  std::vector<Ref<ObjectPart>> objectParts;

  void Describe(Fields& fields) { fields("objectParts", objectParts); }
};

/// A group of interchangeable pieces lying together on the table or in a sorting box. For the
/// instruction table `objectParts` is the model's own pack list, so taking a piece shrinks both.
struct ObjectPartByCounts {
  std::vector<Ref<ObjectPart>>* objectParts = nullptr;
  Vec3 position;     ///< The group's place on the table, in world space.
  Vec3 eulerAngle;   ///< The world angles its pieces take there.
  Vec3 lossyScales;  ///< The world scale of its first piece when the group was formed.
  Vec3 startScale;
};

/// How a chunk is posed for its picture: world angles, a scale factor and a local position.
struct ObjectPreviewInfo {
  Vec3 eulerAngles;
  float scaleCoefficient = 1;
  Vec3 localPosition;

  void Describe(Fields& fields) {
    fields("eulerAngles", eulerAngles)("scaleCoefficient", scaleCoefficient);
    fields("localPosition", localPosition);
  }
};

/// The whole model of a chunk, on its root: every piece, and the packs of interchangeable ones.
class ObjectModel final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The list itself: what a caller adds to it (the key of the chest room) joins the model.
  std::vector<Ref<ObjectPart>>& AllObjectParts() { return allObjectParts; }
  /// Above the model root, at the height of its highest piece; world space.
  Vec3 UpModelPosition() const;

  /// Whether `second` may stand in for `first`. `isNeedChange` tells that they are two pieces of
  /// one pack, which a mechanic swaps in the build order before it places one.
  bool IsSimilarObjects(Ref<ObjectPart> first, Ref<ObjectPart> second, bool& isNeedChange) const;
  /// The pack's own list that holds `part`, or a new list of `part` alone.
  std::vector<Ref<ObjectPart>>& GetSimilarObjects(Ref<ObjectPart> part);

  void DisableShadows();
  void EnableShadows();
  /// Every piece in its finished look, or back in its full one (see `ObjectPart::ShowFinished`).
  void ShowFinished(bool isFinished);
  void RemoveAllPhysicsComponent();
  void DisableAllPhysics();
  void EnableColliders();

  // Authoring: what a model's pieces and their names give.
  /// Every piece under the model root, which goes on the pieces' layer.
  void FindObjectParts();
  /// Packs of pieces whose names have the same key.
  void FindSimilarDetails();
  void FindUpDetail();
  /// All three, then the build order and slots of the detail on the same object.
  void FixOldObjectModel();
  /// Gives every piece of a pack the mesh of the pack's first piece.
  void FixModelMeshes();

  /// The key of a piece's name that tells what it can stand in for: "3_wheel_left" gives "wheel".
  static std::string SimilarityKey(std::string_view name);

  std::vector<ObjectPartsPack> similarParts;
  std::vector<Ref<ObjectPart>> allObjectParts;
  Ref<SceneObject> upDetailTransform;

 private:
  /// Lists of pieces in no pack, kept so that a caller may hold on to what it was given.
  std::vector<std::unique_ptr<std::vector<Ref<ObjectPart>>>> loneParts;
};

}  // namespace toyshelf
