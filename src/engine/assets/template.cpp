#include "engine/assets/template.h"

#include <map>

#include "engine/assets/asset_files.h"
#include "engine/assets/template_reader.h"
#include "engine/scene/component.h"

namespace toyshelf {
namespace {

std::map<std::string, TemplateFile::Importer>& Importers() {
  static std::map<std::string, TemplateFile::Importer> importers{
      {".yaml", [](const std::string& path, SceneObject& root) {
         ReadTemplate(*AssetFiles::Document(path), root);
       }}};
  return importers;
}

}  // namespace

bool TemplateFile::AddImporter(std::string extension, Importer importer) {
  return Importers().emplace(std::move(extension), std::move(importer)).second;
}

std::shared_ptr<TemplateFile> TemplateFile::FromFile(std::string_view path) {
  for (const auto& [extension, importer] : Importers()) {
    if (AssetFiles::Find(std::string(path) + extension)) {
      return std::make_shared<TemplateFile>(std::string(path), importer);
    }
  }
  return nullptr;
}

TemplateFile::TemplateFile(std::string path, Importer importer)
    : path(std::move(path)), importer(std::move(importer)) {}

SceneObject& TemplateFile::Root() {
  if (root) return *root;
  if (std::exchange(isBuilding, true)) throw AssetError(path + ": uses itself");
  std::unique_ptr<SceneObject> built(new SceneObject(path.substr(path.rfind('/') + 1)));
  try {
    importer(path, *built);
  } catch (...) {
    isBuilding = false;
    throw;
  }
  isBuilding = false;
  root = std::move(built);
  CheckExpectations();
  return *root;
}

AnyRef TemplateFile::Find(const RefKind& kind) { return FindOfKind(Root(), kind); }

void TemplateFile::Expect(const RefKind& kind, const Data& link) {
  expectations.emplace_back(&kind, link);
  if (root) CheckExpectations();
}

void TemplateFile::CheckExpectations() {
  for (const auto& [kind, link] : std::exchange(expectations, {})) {
    if (!Find(*kind)) link.Fail("the root of '" + path + "' has no " + TypeName(kind->type));
  }
}

}  // namespace toyshelf
