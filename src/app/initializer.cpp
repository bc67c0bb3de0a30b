/*
 * Hands the level loop two callbacks that read the collection and progress state at the moment of
 * each call, so switching between collection and normal play needs no second installation.
 */
#include "app/initializer.h"

#include "collection/collection/collection_manager.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {

void Initializer::Initialize() {
  LevelManager::ChangeGetGeneratedLevelNumberFunc([] {
    return *CollectionManager::IsPlayingCollectionBox ? CollectionManager::GetSelectedLevelNumber()
                                                      : ProgressManager::LastCompletedLevel() + 1;
  });
  LevelManager::ChangeIsNeedIncrementLevelNumberFunc(
      [] { return !*CollectionManager::IsPlayingCollectionBox; });
}

}  // namespace toyshelf
