#pragma once
// The home screen's row of gift buttons: one per cash offer on the home list, each with its countdown. A tap
// reopens the offer without counting it.
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "foundation/events/event_subscriber.h"
#include "store/gifts/gift_data.h"

namespace engine {
class Text;
}
namespace shell {
class MButton;
}

namespace store {

class GiftButton final : public engine::Component {
 public:
  GiftButton(shell::MButton* entrance, engine::Text* timer);

  engine::SceneObject& Root() { return Object(); }
  void Init(const GiftData& data);
  void ClickEntrance(shell::MButton*);

  void OnCreated() override;
  void OnFrame() override;

 private:
  engine::Handle<shell::MButton> entranceButton_;
  engine::Handle<engine::Text> timerTex_;
  GiftData data_;
  double duration_ = 0;
  double remainingTime_ = 0;
};

class GiftButtons final : public engine::Component {
 public:
  explicit GiftButtons(std::vector<GiftButton*> buttons);

  void Init() { RefreshButtons(); }
  void RefreshButtons();
  // Whether a button shows.
  bool AnyShown() const;

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  std::vector<engine::Handle<GiftButton>> buttons_;
  foundation::EventSubscriber subscriber_;
};

// Builds the two-button row into the home screen's slot.
void BuildGiftButtons(engine::SceneObject& slot);

}  // namespace store
