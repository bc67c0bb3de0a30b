/*
 * Keeps one shared asset for each type and key, makes assets from their `type` and `use` entries,
 * and frees those that the cache alone holds.
 */
#include "engine/assets/asset.h"

#include <map>
#include <typeindex>
#include <utility>

#include "engine/assets/asset_files.h"
#include "engine/core/app_local.h"

namespace toyshelf {
namespace {

constexpr int kMaxUseDepth = 16;

AppLocal<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>> cache;
AppLocal<bool> isReleaseDue;

}  // namespace

// Without a slash, npos + 1 wraps to 0 and the whole text is the name.
std::string Asset::Name() const { return source.text.substr(source.text.rfind('/') + 1); }

void Assets::ReleaseUnused() { isReleaseDue = true; }

void Assets::EndFrame() {
  // The request is cleared as it is read, so it is carried out once. A use count of 1 means that
  // only the cache holds the asset.
  if (!std::exchange(*isReleaseDue, false)) return;
  // Dropping one asset may leave those it held unused in turn.
  while (std::erase_if(*cache, [](const auto& entry) { return entry.second.use_count() == 1; })) {
  }
}

std::shared_ptr<Asset> Assets::FindOrMake(const std::type_info& type, std::string_view key,
                                          const std::function<std::shared_ptr<Asset>()>& make) {
  std::pair<std::type_index, std::string> fullKey(type, key);
  if (const auto found = cache->find(fullKey); found != cache->end()) return found->second;
  const std::shared_ptr<Asset> asset = make();
  // A failure is not kept, so the next request tries again.
  if (!asset) return nullptr;
  // The key becomes the source, which the codec for shared pointers writes back.
  if (asset->source.IsNull()) asset->source = WriteValue(fullKey.second);
  cache->emplace(std::move(fullKey), asset);
  return asset;
}

const Data* Assets::FindDocument(std::string_view path) { return AssetFiles::Document(path); }

std::shared_ptr<Asset> Assets::MakeNamedType(const Data& data) {
  const Data* type = data.Find("type");
  if (!type) return nullptr;
  std::shared_ptr<Asset> asset = Registry<Asset>::Make(type->Text());
  if (!asset) type->Fail("there is no kind of asset named " + type->text);
  return asset;
}

void Assets::ReadFields(Asset& asset, const Data& data, int depth) {
  if (const Data* use = data.Find("use")) {
    const Data* base = FindDocument(use->Text());
    if (!base) use->Fail("there is no asset '" + use->text + "'");
    // Each base adds one to the depth: 17 `use` steps in a chain pass and the 18th fails, which
    // ends a cycle.
    if (depth > kMaxUseDepth) use->Fail("uses itself");
    ReadFields(asset, *base, depth + 1);
  }
  // Read after the base, so that the asset's own fields win.
  Fields::Of(asset).Read(data, {}, {"type", "use"});
}

}  // namespace toyshelf
