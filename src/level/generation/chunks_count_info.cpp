#include <algorithm>

#include "engine/core/random.h"
#include "level/generation/chunk_paths.h"

namespace toyshelf {

int ChunksCountInfo::CountByLevelNumber(int start, int levelNumber, int min, int max) const {
  if (isRandomChunksCount) return Random::Shared().Int(min, max + 1);
  // A span of no levels is reached at once, and one that ends before it begins never is.
  const int span = maxLevelNumber - start;
  const int past = levelNumber - start;
  const float t = span > 0 ? std::clamp(float(past) / float(span), 0.0f, 1.0f)
                           : (span == 0 && past > 0 ? 1.0f : 0.0f);
  const float shape = std::clamp(countCurve.Evaluate(t), 0.0f, 1.0f);
  return min + static_cast<int>(float(max - min) * shape);
}

}  // namespace toyshelf
