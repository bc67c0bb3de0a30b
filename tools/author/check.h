#pragma once

#include <string>

#include "author/findings.h"

namespace toyshelf {
class SceneObject;
struct Data;
}  // namespace toyshelf

namespace toyshelf::author {

/// What the check counts of what is authored.
struct Census {
  int locations = 0;
  int bigLevels = 0;
  int figures = 0;
  int shapes = 0;
};

/// Loads every template, scene and model file of the asset folders, and holds each to the rules
/// that the game relies on. Needs a running app.
Census CheckAssets(Findings& findings);

/// The rules of a model's chunk and of a location: `root` is a built template from `file`, whose
/// text is `document` (a YAML tree, or null for a model file).
void CheckModels(SceneObject& root, const std::string& file, const Data* document,
                 Findings& findings);

/// Every message code that a label of `root` names is in the game's text table, and every sound
/// the game plays is made by the build.
void CheckTexts(SceneObject& root, const std::string& file, const Data* document,
                Findings& findings);
void CheckSounds(Findings& findings);

/// The line in `document` of the first node under `key` whose text is `text`; 0 when none.
int LineOf(const Data* document, const std::string& key, const std::string& text);

}  // namespace toyshelf::author
