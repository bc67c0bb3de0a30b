/*
 * Translates between a piece of a built model and a slot number that stays the same when pieces
 * trade places. Both directions go through a detail and a position in its part list: SlotOf looks
 * the piece up in the model's details and reads the template's piece at the same spot, and PieceIn
 * goes the opposite way. Details of model and template are paired by their path of object names.
 * Where this route gives nothing, both fall back to the plain index in the model's own part list.
 */
#include "level/location/piece_slots.h"

#include <algorithm>
#include <string>

#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"

namespace toyshelf::PieceSlots {
namespace {

/// A slot as the details hold it: which detail of the template, and where in its build order.
struct DetailSlot {
  size_t detail = 0;
  size_t position = 0;
};

template <class T>
int IndexIn(const std::vector<Ref<T>>& list, const T& item) {
  // Compares identity, not content, so an equal-looking interchangeable piece does not match.
  const auto found =
      std::ranges::find_if(list, [&](const Ref<T>& entry) { return entry == &item; });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// The names from under `root` down to `object`, or nothing when it is not beneath `root`.
std::optional<std::string> PathBelow(const SceneObject& root, const SceneObject& object) {
  std::string path;
  // Climbs from the object to the root, putting each name in front: a "Door" under "Body" gives
  // "Body/Door". The root itself gives an empty path.
  for (const SceneObject* at = &object; at != &root; at = &*at->Parent()) {
    if (!at->Parent()) return std::nullopt;
    path = path.empty() ? at->name : at->name + "/" + path;
  }
  return path;
}

/// The detail of `model` that stands where the template's detail `index` stands in its model.
Ref<Detail> DetailOf(ObjectModel& model, const Chunk& prefab, size_t index) {
  const Ref<Detail>& original = prefab.Details()[index].detail;
  if (!original || !prefab.objectModel) return {};
  const std::optional<std::string> path = PathBelow(*prefab.objectModel->object, *original->object);
  if (!path) return {};
  // An empty path means that the detail sits on the model's root object, so there is no child to
  // search for.
  const Ref<SceneObject> found = path->empty() ? model.object : model.object->Find(*path);
  return found ? found->Get<Detail>() : Ref<Detail>();
}

std::optional<DetailSlot> FindInDetails(const std::vector<Ref<Detail>>& details,
                                        const ObjectPart& piece) {
  for (size_t i = 0; i < details.size(); ++i) {
    if (!details[i]) continue;
    const int position = IndexIn(details[i]->Parts(), piece);
    if (position >= 0) return DetailSlot{i, static_cast<size_t>(position)};
  }
  return std::nullopt;
}

std::vector<Ref<Detail>> TemplateDetails(const Chunk& prefab) {
  std::vector<Ref<Detail>> details;
  for (const DetailInfo& info : prefab.Details()) details.push_back(info.detail);
  return details;
}

std::vector<Ref<Detail>> ModelDetails(ObjectModel& model, const Chunk& prefab) {
  std::vector<Ref<Detail>> details;
  for (size_t i = 0; i < prefab.Details().size(); ++i) {
    // A detail that is not found is still pushed as an empty reference, so that index i means the
    // same detail here and in the template.
    details.push_back(DetailOf(model, prefab, i));
  }
  return details;
}

}  // namespace

int SlotOf(ObjectModel& model, const Chunk& prefab, const ObjectPart& piece) {
  // Say the template's detail 0 lists pieces 0 and 1, and the build swapped them. The model's
  // piece 0 is then found at position 1, where the template has piece 1, so the slot is 1. PieceIn
  // with slot 1 leads back to the model's piece 0.
  const std::optional<DetailSlot> slot = FindInDetails(ModelDetails(model, prefab), piece);
  if (slot && prefab.objectModel) {
    // The template's detail is set here, since DetailOf gives a model detail only when the
    // original exists.
    const std::vector<Ref<ObjectPart>>& parts = prefab.Details()[slot->detail].detail->Parts();
    if (slot->position < parts.size() && parts[slot->position]) {
      const int own = IndexIn(prefab.objectModel->allObjectParts, *parts[slot->position]);
      if (own >= 0) return own;
    }
  }
  // A piece that no detail places, such as a key the mechanic added, has no slot to swap.
  return IndexIn(model.AllObjectParts(), piece);
}

Ref<ObjectPart> PieceIn(ObjectModel& model, const Chunk& prefab, int slot) {
  if (slot < 0) return {};
  if (prefab.objectModel && slot < static_cast<int>(prefab.objectModel->allObjectParts.size())) {
    const Ref<ObjectPart>& own = prefab.objectModel->allObjectParts[static_cast<size_t>(slot)];
    const std::optional<DetailSlot> at =
        own ? FindInDetails(TemplateDetails(prefab), *own) : std::nullopt;
    if (at) {
      const Ref<Detail> detail = DetailOf(model, prefab, at->detail);
      if (detail && at->position < detail->Parts().size()) return detail->Parts()[at->position];
    }
  }
  // Mirrors the last step of SlotOf, so a piece without a detail is found again by its index in
  // this list.
  const std::vector<Ref<ObjectPart>>& parts = model.AllObjectParts();
  return slot < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(slot)]
                                               : Ref<ObjectPart>();
}

}  // namespace toyshelf::PieceSlots
