/*
 * Holds each chunk under a root to the rules on its details, piece list, packs, looks and build
 * order, then passes the root on to `CheckLocation`. `ChunkRules` serves one chunk: `Run` goes
 * through the checks in turn, and they share the `Pieces` made from that chunk. A broken rule is
 * reported and the checks go on, so one run can show several faults of a chunk. Only a chunk
 * without its model or parent object stops early, as the later checks read through the model.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "author/check.h"
#include "author/pieces.h"
#include "engine/assets/asset_files.h"
#include "level/model/chunk.h"
#include "level/model/detail.h"
#include "level/model/object_part.h"

// The rules that the game takes for granted of a chunk: its pieces, details, packs and order.

namespace toyshelf::author {
namespace {

class ChunkRules {
 public:
  ChunkRules(Chunk& chunk, const std::string& file, const Data* document, Findings& findings)
      : chunk(chunk), file(file), document(document), findings(findings), pieces(chunk, file) {}

  void Run() {
    if (!chunk.objectModel || !chunk.parentObject) {
      return Fail(0, "the chunk needs its objectModel and parentObject");
    }
    CheckDetails();
    CheckModelList();
    CheckPacks();
    CheckLooks();
    if (chunk.isInstruction) CheckInstruction();
    CheckLayout();
  }

 private:
  void Fail(int line, const std::string& message) {
    // Without a line of its own, a finding points at the chunk's name; in a model file, which has
    // no YAML tree, it names the file alone.
    findings.Add(file, line ? line : LineOf(document, "name", chunk.object->name), message);
  }
  void Fail(const Ref<ObjectPart>& part, const std::string& message) {
    Fail(pieces.LineOf(*part, document), part->object->name + ": " + message);
  }

  void CheckDetails() {
    if (chunk.details.empty()) Fail(0, "the chunk has no details");
    std::map<const ObjectPart*, int> seen;
    std::set<const Detail*> details;
    for (const DetailInfo& info : chunk.details) {
      if (!info.detail) {
        Fail(0, "an entry of `details` names no detail");
        continue;
      }
      // Gathered in full before the second loop, because a detail may wait for one that is listed
      // after it.
      details.insert(&*info.detail);
      if (info.detail->partsLocation.size() != info.detail->parts.size()) {
        Fail(LineOf(document, "name", info.detail->object->name),
             fmt::format("{}: {} pieces but {} slots", info.detail->object->name,
                         info.detail->parts.size(), info.detail->partsLocation.size()));
      }
      for (const Ref<ObjectPart>& part : info.detail->parts) {
        // Empty entries are not counted here, though they do count in the comparison of sizes
        // above.
        if (part) ++seen[&*part];
      }
    }
    for (const DetailInfo& info : chunk.details) {
      if (!info.detail || !info.isDependentPart) continue;
      if (info.dependentsParts.empty()) {
        Fail(0, info.detail->object->name + ": waits for no detail, yet is dependent");
      }
      for (const Ref<Detail>& other : info.dependentsParts) {
        if (!other || !details.contains(&*other)) {
          Fail(0, info.detail->object->name + ": waits for a detail that is not the chunk's");
        }
      }
    }
    for (const Ref<ObjectPart>& part : pieces.All()) {
      // A piece that no detail names gets 0 from the map and fails like one that is named twice.
      const int count = seen[&*part];
      if (count != 1) Fail(part, fmt::format("belongs to {} details, not one", count));
    }
  }

  void CheckModelList() {
    const auto& listed = chunk.objectModel->allObjectParts;
    for (const Ref<ObjectPart>& part : pieces.All()) {
      // Fails for a piece that is missing from the list as well as for one listed twice.
      if (std::ranges::count(listed, part) != 1) Fail(part, "is not once in the model's pieces");
      if (part->object->name.find('_') == std::string::npos) {
        Fail(part, "a piece's name needs an \"_\": ORDER_NAME_SIDE");
      }
    }
    // Once each piece is known to be listed, a surplus shows entries from elsewhere: 5 pieces
    // under the model but 6 in the list.
    if (listed.size() != pieces.All().size()) {
      Fail(0, "the model lists pieces that are not under it");
    }
    if (!chunk.objectModel->upDetailTransform) Fail(0, "the model has no highest piece");
  }

  void CheckPacks() {
    std::set<const ObjectPart*> packed;
    for (const ObjectPartsPack& pack : chunk.objectModel->similarParts) {
      for (const Ref<ObjectPart>& part : pack.objectParts) {
        if (!part) {
          Fail(0, "a pack holds a piece that is gone");
        } else if (!packed.insert(&*part).second) {
          // `insert` refuses a piece that it already holds, which is how the second mention is
          // noticed.
          Fail(part, "is in two packs");
        }
      }
    }
  }

  /// Pieces that look the same are the same to the player, so the game must take one for another.
  void CheckLooks() {
    std::map<std::string, Ref<ObjectPart>> firstByLook;
    for (const Ref<ObjectPart>& part : pieces.All()) {
      const std::string look = Pieces::Look(*part);
      // The first piece of each look stays in the map, and later ones are compared with it alone.
      const auto [first, isNew] = firstByLook.try_emplace(look, part);
      // `IsSimilarObjects` needs somewhere to write this; the rules use only its answer.
      bool isNeedChange = false;
      if (!isNew && !chunk.objectModel->IsSimilarObjects(first->second, part, isNeedChange)) {
        Fail(part, "looks like " + first->second->object->name +
                       " but the two are not in one pack: name them alike");
      }
    }
    // The reverse of the loop above: pieces in one pack must also look the same, measured against
    // the pack's first.
    for (const ObjectPartsPack& pack : chunk.objectModel->similarParts) {
      for (const Ref<ObjectPart>& part : pack.objectParts) {
        if (part && Pieces::Look(*part) != Pieces::Look(*pack.objectParts.front())) {
          Fail(part, "is in a pack with " + pack.objectParts.front()->object->name +
                         " but does not look like it");
        }
      }
    }
  }

  void CheckInstruction() {
    const Ref<Detail> first = chunk.details.empty() ? Ref<Detail>() : chunk.details.front().detail;
    // `CheckDetails` has already reported an empty list or a first entry without a detail.
    if (!first) return;
    for (const Ref<ObjectPart>& part : pieces.All()) {
      // The first detail must account for each piece of the chunk, either by holding it or by
      // holding one that the model calls similar.
      const bool isBuilt = std::ranges::count(first->parts, part) > 0 ||
                           std::ranges::any_of(first->parts, [&](const Ref<ObjectPart>& built) {
                             bool isNeedChange = false;
                             return chunk.objectModel->IsSimilarObjects(built, part, isNeedChange);
                           });
      if (!isBuilt) Fail(part, "is neither in the first detail nor like a piece of it");
    }
  }

  void CheckLayout() {
    const std::vector<Ref<ObjectPart>> order = pieces.BuildOrder();
    for (size_t i = 0; i < order.size(); ++i) {
      const Bounds box = pieces.Box(*order[i]);
      // The first piece has nothing before it to rest on.
      bool isHeld = i == 0;
      // Only earlier pieces are compared, so an overlapping pair is reported once, on the later
      // piece. A piece that touches nothing but later ones fails: with the order base, roof, wall,
      // a roof that rests only on the wall is reported.
      for (size_t j = 0; j < i; ++j) {
        const Bounds other = pieces.Box(*order[j]);
        if (Pieces::Overlap(box, other)) {
          Fail(order[i], "takes room of " + order[j]->object->name);
        }
        // The loop does not stop once the piece is held, since an overlap with a further piece
        // must still be found.
        isHeld = isHeld || Pieces::Touch(box, other);
      }
      if (!isHeld) Fail(order[i], "neither rests on nor joins a piece placed before it");
    }
  }

  Chunk& chunk;
  // Held by reference, like the chunk and the findings; `CheckModels` uses each `ChunkRules`
  // within a single statement, so they outlive it.
  const std::string& file;
  const Data* document;
  Findings& findings;
  Pieces pieces;
};

}  // namespace

void CheckModels(SceneObject& root, const std::string& file, const Data* document,
                 Findings& findings) {
  // Chunks on inactive objects are held to the same rules.
  for (const Ref<Chunk>& chunk : root.GetAllInChildren<Chunk>(Inactive::Include)) {
    ChunkRules(*chunk, file, document, findings).Run();
  }
  CheckLocation(root, file, document, findings);
}

}  // namespace toyshelf::author
