/*
 * Builds a template's object tree on first use, and lets queued templates be built ahead of time.
 * Root runs the importer; meanwhile the template sits on the building stack, so NoteUse knows
 * which template a reference being read belongs to. Prepare fills a stack that Work takes from the
 * back, adding what BuiltFrom finds in the document before a build and what Uses lists after it.
 */
#include "engine/assets/template.h"

#include <map>
#include <unordered_set>

#include "engine/assets/asset_files.h"
#include "engine/assets/template_reader.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace toyshelf {
namespace {

// A function-local map is ready at its first use, even if AddImporter runs during static
// initialisation.
std::map<std::string, TemplateFile::Importer>& Importers() {
  static std::map<std::string, TemplateFile::Importer> importers{
      {".yaml", [](const std::string& path, SceneObject& root) {
         ReadTemplate(*AssetFiles::Document(path), root);
       }}};
  return importers;
}

/// The templates being built, innermost last.
AppLocal<std::vector<TemplateFile*>> building;

struct Waiting {
  std::shared_ptr<TemplateFile> file;
  bool isOpened = false;  // What it is built from is queued.
};

/// Worked from the back: what a template is built from goes on top of it.
struct Preparation {
  std::vector<Waiting> waiting;
  std::unordered_set<const TemplateFile*> queued;
};
AppLocal<Preparation> preparation;

/// A template that is built already is looked at too, for what it uses.
void Queue(const std::shared_ptr<TemplateFile>& file) {
  if (file && preparation->queued.insert(file.get()).second) {
    preparation->waiting.push_back({file});
  }
}

/// The templates that a template document and its children name with `use`.
void CollectUsed(const Data& object, std::vector<std::string>& paths) {
  if (const Data* use = object.Find("use"); use && use->IsScalar()) paths.push_back(use->text);
  if (const Data* children = object.Find("children"); children && children->IsList()) {
    for (const Data& child : children->Items()) {
      if (child.IsMap()) CollectUsed(child, paths);
    }
  }
}

}  // namespace

bool TemplateFile::AddImporter(std::string extension, Importer importer) {
  return Importers().emplace(std::move(extension), std::move(importer)).second;
}

std::shared_ptr<TemplateFile> TemplateFile::FromFile(std::string_view path) {
  // The map is sorted by extension, so a ".model" file is preferred to a ".yaml" file at the same
  // path.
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
  // If A's importer asks for B's root and B's for A's, the second call on A finds the flag set and
  // throws. A failed build clears the flag, so a later call tries again.
  if (std::exchange(isBuilding, true)) throw AssetError(path + ": uses itself");
  // "props/lamp" names the root "lamp". Without a slash, npos + 1 wraps to 0 and the whole path is
  // the name.
  std::unique_ptr<SceneObject> built(new SceneObject(path.substr(path.rfind('/') + 1)));
  building->push_back(this);
  try {
    importer(path, *built);
  } catch (...) {
    building->pop_back();
    isBuilding = false;
    throw;
  }
  building->pop_back();
  isBuilding = false;
  root = std::move(built);
  // Needs root in place, since Find calls Root again.
  CheckExpectations();
  return *root;
}

std::vector<std::shared_ptr<TemplateFile>> TemplateFile::BuiltFrom() const {
  const Data* document = AssetFiles::Find(path + ".yaml") ? AssetFiles::Document(path) : nullptr;
  if (!document || !document->IsMap()) return {};
  std::vector<std::string> paths;
  CollectUsed(*document, paths);
  std::vector<std::shared_ptr<TemplateFile>> files;
  for (const std::string& used : paths) {
    if (auto file = Assets::Load<TemplateFile>(used)) files.push_back(std::move(file));
  }
  return files;
}

void TemplateFile::NoteUse(const std::shared_ptr<TemplateFile>& used) {
  // A template that held itself in its uses would never be freed.
  if (building->empty() || used.get() == building->back()) return;
  std::vector<std::shared_ptr<TemplateFile>>& list = building->back()->uses;
  if (std::ranges::find(list, used) == list.end()) list.push_back(used);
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

void TemplatePreparation::Prepare(const std::shared_ptr<TemplateFile>& file) { Queue(file); }

bool TemplatePreparation::IsDone() { return preparation->waiting.empty(); }

bool TemplatePreparation::IsReady(const TemplateFile& file) {
  std::unordered_set<const TemplateFile*> seen;
  std::vector<const TemplateFile*> open = {&file};
  while (!open.empty()) {
    const TemplateFile* next = open.back();
    open.pop_back();
    // Templates may use one another in a circle; seen ends the walk.
    if (!seen.insert(next).second) continue;
    if (!next->IsBuilt()) return false;
    for (const auto& used : next->Uses()) open.push_back(used.get());
  }
  return true;
}

void TemplatePreparation::Work(int count) {
  Preparation& state = *preparation;
  int built = 0;
  while (!state.waiting.empty() && built < count) {
    Waiting& top = state.waiting.back();
    // A copy, because pop_back destroys the entry and Queue may move the vector's storage, leaving
    // top dangling.
    const std::shared_ptr<TemplateFile> file = top.file;
    try {
      if (file->IsBuilt()) {
        state.waiting.pop_back();
      } else if (!std::exchange(top.isOpened, true)) {
        // The first visit only queues sources and does not count. With A built from B, A is
        // opened, B is opened, B is built, then A.
        for (const auto& from : file->BuiltFrom()) Queue(from);
        continue;
      } else {
        state.waiting.pop_back();
        // Counted before the build, so a failed one uses up a turn too.
        ++built;
        file->Root();
      }
    } catch (const AssetError& error) {
      // Whoever needs it meets the same error, where it can be handled.
      std::erase_if(state.waiting, [&](const Waiting& each) { return each.file == file; });
      LogWarning("{}", error.what());
      continue;
    }
    for (const auto& used : file->Uses()) Queue(used);
  }
  // Until the stack runs empty no file is queued twice, which also ends circles; afterwards any
  // may be prepared again.
  if (state.waiting.empty()) state.queued.clear();
}

}  // namespace toyshelf
