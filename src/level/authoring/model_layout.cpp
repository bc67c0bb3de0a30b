/*
 * Places the pieces of a model on an integer grid and checks them in file order. The constructor
 * compares each new box only with those before it, which decides both whether the piece may stand
 * there and from which side it is put on. Covers runs over the finished grid instead, since later
 * pieces hide parts of earlier ones. Boxes, sides and heights share the piece index, so Covers
 * needs the same model that the constructor got.
 */
#include "level/authoring/model_layout.h"

#include <fmt/format.h>

#include "engine/assets/data.h"
#include "level/authoring/piece_settings.h"

namespace toyshelf {
namespace {

// Ends are exclusive, so ranges that only touch, such as 0 to 2 and 2 to 4, count as apart.
bool Apart(int minA, int maxA, int minB, int maxB) { return maxA <= minB || maxB <= minA; }

}  // namespace

bool GridBox::Overlaps(const GridBox& other) const {
  for (int axis = 0; axis < 3; ++axis) {
    if (Apart(min[axis], max[axis], other.min[axis], other.max[axis])) return false;
  }
  return true;
}

SideType GridBox::TouchSide(const GridBox& other) const {
  // For each axis: the side a piece comes from that lies against the far face, then the near one.
  constexpr SideType kSides[3][2] = {{SideType::Right, SideType::Left},
                                     {SideType::Up, SideType::Down},
                                     {SideType::Forward, SideType::Backward}};
  constexpr int kOrder[3] = {1, 0, 2};
  for (const int axis : kOrder) {
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    // The other two axes must share room, so boxes that meet only at an edge or a corner do not
    // touch.
    if (Apart(min[a], max[a], other.min[a], other.max[a]) ||
        Apart(min[b], max[b], other.min[b], other.max[b])) {
      continue;
    }
    // A box that starts at height 3 on one that ends at height 3 gives Up here; the reverse gives
    // Down on the next line.
    if (min[axis] == other.max[axis]) return kSides[axis][0];
    if (max[axis] == other.min[axis]) return kSides[axis][1];
  }
  return SideType::None;
}

ModelLayout::ModelLayout(const ModelFile& model, const PieceSettings& settings,
                         const std::string& fileName)
    : studSize(settings.studSize), plateHeight(settings.plateHeight) {
  for (const ModelPiece& piece : model.pieces) {
    const auto fail = [&](const std::string& message) {
      throw AssetError(fmt::format("{}:{}: {}", fileName, piece.line, message));
    };
    int height = piece.height;
    if (height == 0) {
      const auto shape = settings.shapes.find(piece.shape);
      if (shape == settings.shapes.end()) {
        // fail throws, so the missing entry is not read below.
        fail(fmt::format("the shape '{}' has no height of its own: give it one, as in 2x4x3",
                         piece.shape));
      }
      height = shape->second.plates;
    }
    const GridBox box{{piece.x, piece.y, piece.z},
                      {piece.x + piece.SpanX(), piece.y + height, piece.z + piece.SpanZ()}};
    SideType firstTouch = SideType::None;
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (box.Overlaps(boxes[i])) {
        fail(fmt::format("it takes room of the piece on line {}", model.pieces[i].line));
      }
      const SideType side = box.TouchSide(boxes[i]);
      // Resting on a piece wins over hanging under one, which wins over leaning on one.
      if (side != SideType::None && (firstTouch == SideType::None || (side == SideType::Up) ||
                                     (side == SideType::Down && firstTouch != SideType::Up))) {
        firstTouch = side;
      }
    }
    // The first piece has nothing to join; a later one needs contact even when its side is
    // written.
    if (!boxes.empty() && firstTouch == SideType::None) {
      fail("it neither rests on nor joins any piece before it");
    }
    const SideType written = SideFromWord(piece.side);
    sides.push_back(written != SideType::None      ? written
                    : firstTouch != SideType::None ? firstTouch
                                                   : SideType::Up);
    boxes.push_back(box);
    heights.push_back(height);
  }
}

glm::vec3 ModelLayout::Center(const GridBox& box) const {
  // The box from (0, 0, 0) to (2, 3, 4) has its centre at (0.4, 0.24, 0.8) with studs of 0.4 and
  // plates of 0.16.
  return glm::vec3(box.min + box.max) * 0.5f * glm::vec3(studSize, plateHeight, studSize);
}

glm::vec3 ModelLayout::Size(const GridBox& box) const {
  return glm::vec3(box.max - box.min) * glm::vec3(studSize, plateHeight, studSize);
}

std::vector<PieceCover> ModelLayout::Covers(const ModelFile& model,
                                            const PieceSettings& settings) const {
  const auto info = [&](size_t i) -> const PieceShapeInfo* {
    const auto found = settings.shapes.find(model.pieces[i].shape);
    return found == settings.shapes.end() ? nullptr : &found->second;
  };
  const int floor = Extent().min.y;
  std::vector<PieceCover> covers(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    const GridBox& box = boxes[i];
    bool isUnderFull = box.min.y == floor;
    int cellsUnder = 0;
    for (int x = box.min.x; x < box.max.x; ++x) {
      for (int z = box.min.z; z < box.max.z; ++z) {
        bool isAbove = false;
        bool isBelow = false;
        for (size_t j = 0; j < boxes.size(); ++j) {
          const GridBox& other = boxes[j];
          const bool isOver =
              other.min.x <= x && x < other.max.x && other.min.z <= z && z < other.max.z;
          if (!isOver || !info(j)) continue;
          isAbove |= other.min.y == box.max.y && info(j)->isBottomFull;
          isBelow |= other.max.y == box.min.y && info(j)->isTopFull;
        }
        if (isAbove) covers[i].coveredCells.push_back({x, z});
        // Counts a cell once at most, so the comparison below holds: a 2x4 footprint is closed
        // from beneath only when 8 cells count.
        cellsUnder += isBelow ? 1 : 0;
      }
    }
    isUnderFull |= cellsUnder == (box.max.x - box.min.x) * (box.max.z - box.min.z);
    covers[i].isUndersideHidden = isUnderFull;
    const PieceShapeInfo* own = info(i);
    const size_t cells = size_t((box.max.x - box.min.x) * (box.max.z - box.min.z));
    if (!own) {
      // Discards what was gathered above, as an unlisted shape is shown whole.
      covers[i] = {};
    } else if (own->isStudInMiddle && covers[i].coveredCells.size() != cells) {
      // A middle stud shows as long as one cell is open: with 3 of 4 cells covered the list is
      // emptied.
      covers[i].coveredCells.clear();
    }
  }
  return covers;
}

GridBox ModelLayout::Extent() const {
  // Starts from the first box, so there must be at least one piece.
  GridBox extent = boxes.front();
  for (const GridBox& box : boxes) {
    extent.min = glm::min(extent.min, box.min);
    extent.max = glm::max(extent.max, box.max);
  }
  return extent;
}

}  // namespace toyshelf
