#pragma once
// A prop button of the HUD: locked, free, counted or on offer, with the freeze's cooldown sweep.
#include "data/prop_id.h"
#include "engine/component.h"
#include "foundation/events/event_subscriber.h"
#include "play/props/add_free_prop.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace play {

class UIPropsItem final : public engine::Component, public foundation::IEventSender {
 public:
  // A press has used the prop.
  struct UsePropEvent : foundation::EventBase<data::PropID> {
    data::PropID PropID() const { return Field1(); }
  };

  // Descendants of the button's node.
  struct Nodes {
    engine::Image* icon;
    engine::Image* iconMask;
    engine::SceneObject* countRoot;
    engine::Text* count;
    engine::SceneObject* lock;
    engine::Text* levelLimit;
    engine::SceneObject* addIcon;
    engine::Image* ratioMask;
    engine::SceneObject* free;
    engine::Text* freeCountText;
    engine::Animator* animator;
    engine::SceneObject* effect;
  };

  // How far below its middle the button reaches: its free pill's lower edge.
  static constexpr float kReachBelow = 83;

  // Adds a finished button, about 150 units square and named after its prop, with its centre at (x, y) of the parent.
  static UIPropsItem* Build(engine::SceneObject& parent, data::PropID propID, float x, float y);

  UIPropsItem(data::PropID propID, const Nodes& nodes) : propID_(propID), nodes_(nodes) {}

  data::PropID PropID() const { return propID_; }
  bool IsUnlock() const { return isUnlocked_; }

  void OnClick();
  // Redraws; a count of 0 is looked up in the bag.
  void UpdateStatus(int newCount);
  void UpdatePropCount(AddFreePropType reason);
  // The prop guide's highlight.
  void PlayAnimation();
  void ResetPlayAnimation();

  void OnCreated() override;
  void OnStarted() override;
  void OnActivated() override { UpdateStatus(0); }
  void OnFrame() override;
  void OnDeactivated() override { cdTime_ = 0; }
  void OnDestroyed() override;

 private:
  void OnUsed();
  void OnUsableUpdate(bool usable);
  void ShowBadge(int count);
  void DrawSweep();

  const data::PropID propID_;
  const Nodes nodes_;
  int unlockLevel_ = 0;
  bool isUnlocked_ = false;
  bool usable_ = false;
  float cdTime_ = 0;
  int freeCount_ = 0;
  foundation::EventSubscriber subscriber_;
};

}  // namespace play
