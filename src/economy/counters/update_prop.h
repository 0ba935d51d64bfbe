#pragma once
// Counters of the bag: they follow its "Update<prop>" messages with a short count and never change it.
#include "data/prop_id.h"
#include "engine/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace economy {

class UpdateProp : public engine::Component {
 public:
  static constexpr float kCountSeconds = 0.2f;

  UpdateProp(data::PropID prop, engine::Text* number, engine::SceneObject* buy = nullptr)
      : ttNum(number), kProp(prop), objBtnBuy(buy) {}

  engine::Handle<engine::Text> ttNum;
  const data::PropID kProp;
  engine::Handle<engine::SceneObject> objBtnBuy;  // shown at a count of 0

  void Refresh();

  void OnCreated() override;
  void OnStarted() override { Refresh(); }
  void OnActivated() override;
  void OnDeactivated() override;

 protected:
  virtual void UpdateBtnBuy(int count);
  virtual void UpdateText(int last, int end);

 private:
  engine::Tween tweener_;
};

// The gold counter of the top bar.
class GoldControl final : public UpdateProp {
 public:
  GoldControl(engine::Text* number, engine::SceneObject* addEffect, engine::SceneObject* icon)
      : UpdateProp(data::PropID::Money, number), addEff(addEffect), goldIcon(icon) {}

  engine::Handle<engine::SceneObject> addEff, goldIcon;

  // The arrival effect.
  void Add();
};

}  // namespace economy
