#pragma once
// The victory screen's banner that offers the no-ads gift: its gold and its price. It shows only to a player who
// has ads, past the level that unlocks the offer, once the store sells and while a no-ads gift exists.
#include <optional>

#include "engine/component.h"
#include "engine/handle.h"
#include "store/gifts/gift_data.h"

namespace engine {
class Text;
}
namespace shell {
class MButton;
}

namespace store {

class AdFreeBanner final : public engine::Component {
 public:
  AdFreeBanner(engine::Text* goldNumber, engine::Text* price, shell::MButton* buy);

  // Shows or hides the banner.
  void ShowAdsBanner();
  void BuyAdFree();

  void OnCreated() override;

 private:
  engine::Handle<engine::Text> goldNumber_;
  engine::Handle<engine::Text> price_;
  engine::Handle<shell::MButton> buyButton_;
  std::optional<GiftData> data_;
};

// Builds the banner into the victory dialog's slot and sets it up.
void ShowAdFreeBanner(engine::SceneObject& slot);

}  // namespace store
