#pragma once

#include <string>

#include "engine/assets/fields.h"

namespace toyshelf {

/// An authored pointer at a scene: its name, its file and its place in the scene list, where -1
/// means that the build leaves it out.
struct SceneReference {
  std::string m_Name;
  std::string m_Path;
  int m_BuildIndex = -1;

  void Describe(Fields& fields) {
    fields("m_Name", m_Name)("m_Path", m_Path)("m_BuildIndex", m_BuildIndex);
  }

  /// Whether the build holds the scene.
  bool isInBuild() const { return m_BuildIndex >= 0; }
};

}  // namespace toyshelf
