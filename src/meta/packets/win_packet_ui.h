#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "level/level/packet_type.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class Image;
class Text;
struct ChestPrizeInfo;

/// The panel that shows a packet won in the chest room, one or two of them in the big level's
/// colours, with a button to build it now and one for later.
class WinPacketUi final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(const ChestPrizeInfo& chestPrizeInfo);
  void Hide();

  /// True to build now, with the packet's kind.
  Event<bool, PacketType> OnButtonClicked;
  /// Its hide animations have ended.
  Event<> OnHidden;

 private:
  void OnCreate() override;

  Ref<Text> bigLevelText;
  Ref<Text> minifigureText;
  std::vector<Ref<BaseAnimation>> showHideAnimations;
  Ref<Button> buildButton;
  Ref<Button> laterButton;
  Ref<SceneObject> onePackGroup;
  Ref<SceneObject> twoPackGroup;
  /// The packet pictures, which take the prize's packet picture.
  std::vector<Ref<Image>> packetRenders;
  /// Local scale of the packet pictures for a figure's smaller packet.
  Vec3 scaleForSmallPacket{0.8f};

  PacketType packetType = PacketType::None;
  bool isClicked = false;
};

}  // namespace toyshelf
