/*
 * Reads and writes layers and sets of layers as YAML data, with one bit of the mask for each
 * layer.
 */
#include "engine/scene/layer_mask.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/fields.h"

namespace toyshelf {
namespace {

constexpr int kLayerCount = 32;

}  // namespace

int ReadLayer(const Data& data) {
  const Data* names = AssetFiles::Document("layers");
  const Data* named = names ? names->Find(data.Text()) : nullptr;
  // Names are looked up first. Text without an entry fails here if it holds anything but digits,
  // as `-1` does, while `40` gets as far as the range check.
  if (!named && data.Text().find_first_not_of("0123456789") != std::string::npos) {
    data.Fail("layers.yaml has no layer named " + data.text);
  }
  const int layer = ReadValue<int>(named ? *named : data);
  if (layer < 0 || layer >= kLayerCount) data.Fail("expected a layer from 0 to 31");
  return layer;
}

LayerMask LayerMask::FromData(const Data& data) {
  if (data.text == "all") return All();
  LayerMask mask;
  for (const Data& item : data.Items()) mask.bits |= Of(ReadLayer(item)).bits;
  return mask;
}

// Bits 0b1001 become the list 0, 3. The full mask becomes all 32 numbers, not `all`.
Data LayerMask::ToData() const {
  std::vector<int> layers;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (Has(layer)) layers.push_back(layer);
  }
  return WriteValue(layers);
}

}  // namespace toyshelf
