/*
 * Reads the shipped text table on creation, unless a read has already been tried.
 */
#include "shell/labels/text_table_loader.h"

#include "shell/labels/load_language_config.h"

namespace toyshelf {

REGISTER_COMPONENT(TextTableLoader);

void TextTableLoader::OnCreate() {
  if (!LoadLanguageConfig::initialized()) LoadLanguageConfig::initLocal();
}

}  // namespace toyshelf
