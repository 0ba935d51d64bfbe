#pragma once
// The counter on a prop button: lock, free and buy markers, a cooldown mask that pauses with the game, and a
// bouncing tip.
#include "economy/counters/update_prop.h"
#include "engine/ui/image.h"
#include "shell/widgets/m_button.h"

namespace economy {

class UpdatePropExpend final : public UpdateProp {
 public:
  static constexpr float kIconX = -19, kFreeIconX = -29;

  struct Parts {
    engine::Handle<engine::SceneObject> objAd, objUnlock, objLock, objFree, icon, iconNode;
    engine::Handle<engine::Image> imgMask;  // optional
  };

  UpdatePropExpend(data::PropID prop, engine::Text* number, engine::SceneObject* buy, Parts parts)
      : UpdateProp(prop, number, buy), parts_(std::move(parts)) {}

  bool isLock = false;
  bool isFree = false;

  void SetCoolDown(float time);
  void SetState(bool lock);
  void Tip(bool isOpen);
  static bool IsWatchAdv();
  static void SetActive(engine::SceneObject* node, bool active) {
    if (node) node->SetActive(active);
  }

  void OnCreated() override;
  void OnStarted() override {}
  void OnDestroyed() override;

  const engine::Tween& CoolDown() const { return tw_; }

 protected:
  void UpdateBtnBuy(int count) override;

 private:
  void SetIconX(float x);

  Parts parts_;
  engine::Handle<shell::MButton> pBtn_;
  engine::Tween tw_, tipSeq_;
};

// A heart of the teams energy page: full or empty.
class HeartItem final : public engine::Component {
 public:
  HeartItem(engine::SceneObject* icon, engine::SceneObject* bg) : ImageIcon(icon), ImageBg(bg) {}

  engine::Handle<engine::SceneObject> ImageIcon, ImageBg;

  void SetShow(bool bShow) {
    UpdatePropExpend::SetActive(ImageIcon.Get(), bShow);
    UpdatePropExpend::SetActive(ImageBg.Get(), !bShow);
  }
};

}  // namespace economy
