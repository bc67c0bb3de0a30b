/*
 * Checks that labels name message codes that exist and that sounds are present and load.
 * CheckTexts walks both label components under a root and compares their keys with the codes of
 * the local language config, which are read once and kept. CheckSounds needs no root: it looks up
 * a fixed list of clips and then loads each sound file in the assets. Problems go into the shared
 * Findings, so one bad entry does not stop the rest.
 */
#include <set>

#include "author/check.h"
#include "engine/assets/asset_files.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "services/remote_config.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/labels/load_language_config.h"
#include "shell/labels/localization_item.h"

namespace toyshelf::author {
namespace {

const std::set<std::string>& KnownCodes() {
  // Filled on the first call and kept for the life of the program, so later changes to the config
  // are not seen. The local config has to be initialised before its messages are read.
  static const std::set<std::string> codes = [] {
    LoadLanguageConfig::initLocal();
    std::set<std::string> known;
    for (const RemoteLocalizedMessages& row : LoadLanguageConfig::config().game_messages) {
      known.insert(row.code);
    }
    return known;
  }();
  return codes;
}

template <class Label>
void CheckLabels(SceneObject& root, const std::string& file, const Data* document,
                 Findings& findings) {
  for (const Ref<Label>& label : root.GetAllInChildren<Label>(Inactive::Include)) {
    // The key is looked up by its field name, so one template serves both label types; a label
    // without such a string field is skipped.
    const std::string* code = Fields::Of(*label).template Find<std::string>("key");
    if (!code) continue;
    if (code->empty()) {
      // An empty code gives nothing to search the document for, so the finding points at the
      // object's name instead of its key.
      findings.Add(file, LineOf(document, "name", label->object->name),
                   label->object->Path() + ": the label has no message code");
    } else if (!KnownCodes().contains(*code)) {
      findings.Add(file, LineOf(document, "key", *code),
                   "there is no message code '" + *code + "' in " + LoadLanguageConfig::kLocalPath);
    }
  }
}

}  // namespace

void CheckTexts(SceneObject& root, const std::string& file, const Data* document,
                Findings& findings) {
  CheckLabels<LocalizationItem>(root, file, document, findings);
  CheckLabels<LocalizationItemMeshText>(root, file, document, findings);
}

// A clip added to the game's played sounds must be added here too, or its absence goes unnoticed.
void CheckSounds(Findings& findings) {
  // What the game plays by name, and so cannot be found by loading templates.
  const char* played[] = {AudioClipPath::bgm,
                          AudioClipPath::buttonClick,
                          AudioClipPath::buy_biglevel_packet,
                          AudioClipPath::show_gold_packet,
                          AudioClipPath::knife,
                          AudioClipPath::box_opened,
                          AudioClipPath::packet_opening,
                          AudioClipPath::packet_opened,
                          AudioClipPath::click_wrong,
                          AudioClipPath::click_right,
                          AudioClipPath::correct,
                          AudioClipPath::finished,
                          AudioClipPath::key,
                          AudioClipPath::chest,
                          AudioClipPath::get_coin,
                          AudioClipPath::progress,
                          AudioClipPath::rank_up,
                          AudioClipPath::key_fly,
                          AudioClipPath::single_finished};
  for (const char* sound : played) {
    // The clip paths carry no extension, so it is added for the lookup and for the report.
    if (!AssetFiles::Find(std::string(sound) + ".wav")) {
      findings.Add(std::string(sound) + ".wav", 0,
                   "the game plays this sound, but the build makes none");
    }
  }
  for (const std::string& path : AssetFiles::List("", ".wav")) {
    try {
      // The clip itself is not kept; loading it is the test. Catching inside the loop lets the
      // files after a broken one be tried too.
      AudioClip::FromFile(path);
    } catch (const AssetError& error) {
      findings.Add(error.what());
    }
  }
}

}  // namespace toyshelf::author
