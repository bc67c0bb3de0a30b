#pragma once

namespace toyshelf {

class CollectionManager;

/// One state of the collection screen. The machine calls the plain operations; a state overrides
/// the hooks it needs. It belongs to the machine, which belongs to the manager.
class BaseCollectionState {
 public:
  explicit BaseCollectionState(CollectionManager& manager) : manager(manager) {}
  virtual ~BaseCollectionState() = default;

  void Enter() { OnEntered(); }
  void Update() { OnUpdated(); }
  void Exit() { OnExited(); }
  void BackButtonClicked() { OnBackButtonClicked(); }

 protected:
  virtual void OnEntered() {}
  virtual void OnUpdated() {}
  virtual void OnExited() {}
  virtual void OnBackButtonClicked() {}

  CollectionManager& manager;
};

}  // namespace toyshelf
