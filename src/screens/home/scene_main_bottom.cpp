/*
 * Switches the home screen's tabs. A click loads the template named in the button's sMsg, puts it
 * under the content node, marks the button and slides the old content out while the new one comes
 * in. The current button, its content and its path are kept together, so a later click knows what
 * to replace and a reload knows what to load. One message goes out before a switch and another
 * once the new content is in place.
 */
#include "screens/home/scene_main_bottom.h"
#include "screens/home/pop_ups.h"

#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/time_manager.h"
#include "screens/home/home_events.h"
#include "screens/home/live_instance.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/assets/load_mgr.h"
#include "shell/ui/scene_mgr.h"
#include "shell/ui/tween_mgr.h"
#include "shell/widgets/transform_extend.h"

namespace screens {

using foundation::DispatcherMgr;
using shell::MButton;
using shell::TransformExtend;

SceneMainBottom* SceneMainBottom::instance() { return LiveInstance<SceneMainBottom>::Get(); }

void HideTabsWithoutContent(const std::vector<MButton*>& buttons) {
  for (MButton* button : buttons)
    if (!shell::LoadMgr::Load<engine::Template>(button->sMsg)) TransformExtend::Hide(button);
}

void SceneMainBottom::OnCreated() {
  LiveInstance<SceneMainBottom>::Set(this);
  subscriber_.Subscribe<FavoritesUnlockNewEvent>(this, [this](const FavoritesUnlockNewEvent& event) {
    if (parts_.favoritesRedPoint) parts_.favoritesRedPoint->SetActive(event.Active());
  });
  // The energy tab asks for home once its gifts are taken.
  DispatcherMgr::On("ActiveHomeBtn", this, [this] { ClickBtnHome(); });
}

void SceneMainBottom::OnStarted() {
  // Unless another tab was clicked in the meantime, no tab is current yet, and home appears
  // without a slide.
  shell::TweenMgr::DelayCall(0.2f, [this] { ClickBtn(parts_.homeBtn.Get()); }, this);
}

void SceneMainBottom::OnDestroyed() {
  subscriber_.Dispose();
  DispatcherMgr::OffAll(this);
  LiveInstance<SceneMainBottom>::Clear(this);
}

bool SceneMainBottom::Press(const engine::Handle<MButton>& button) {
  // An inactive button counts as a tab that does not exist. True means the button was there to be
  // clicked, not that the tab changed: ClickBtn ignores the current tab.
  if (!button || !button->Object().ActiveSelf()) return false;
  button->ClickSelf();
  return true;
}

void SceneMainBottom::ClickBtn(MButton* button) {
  if (!button || button == curBtn_.Get()) return;
  // A tab without content is never switched to.
  engine::SceneObject* content = shell::LoadMgr::LoadRes(button->sMsg);
  // No state has changed up to here, so a failed load leaves the current tab as it was.
  if (!content) return;
  DispatcherMgr::Emit("Change_Module_Event");
  viewInfoCache_ = button->sMsg;
  content->SetParent(parts_.tfContent.Get(), false);
  Mark(*button);
  MButton* old = curBtn_.Get();
  if (old) {
    old->SetInteractable(true);
    // The side follows the tags: from home (2) to shop (1) the contents move right, from home to
    // team (3) they move left.
    Slide(tfLayer_.Get(), content, button->nTag < old->nTag, button->nTag);
  } else {
    // Without a slide nothing else would send the end message.
    DispatcherMgr::Emit("Change_Module_End_Event", button->nTag);
  }
  curBtn_ = button;
  tfLayer_ = content;
}

void SceneMainBottom::UpdateLayerInfo() {
  // The path is empty until a first tab was opened.
  if (viewInfoCache_.empty()) return;
  if (tfLayer_) TransformExtend::DestroySelf(tfLayer_.Get());
  engine::SceneObject* content = shell::LoadMgr::LoadRes(viewInfoCache_);
  if (content) content->SetParent(parts_.tfContent.Get(), false);
  tfLayer_ = content;
}

void SceneMainBottom::Mark(MButton& button) {
  button.SetInteractable(false);
  const engine::Handle<MButton> pressed = &button;
  foundation::TimeManager::Instance().SetupAlert(0.01f, this, [this, pressed] {
    engine::SceneObject* arrow = parts_.imgArrow.Get();
    // The arrow or the button may have gone by the time the alert fires.
    if (!arrow || !pressed) return;
    engine::tween::Kill(arrow);
    engine::RectTransform* rect = arrow->Rect();
    const float from = rect->AnchoredPosition().x, to = pressed->Object().Rect()->AnchoredPosition().x;
    // The arrow is set as the tween's target so that the kill above finds it on the next switch.
    engine::tween::Value(from, to, 0.5, [rect](float x) { TransformExtend::SetAnchorPosX(rect, x); })
        .SetTarget(arrow);
  });
}

void SceneMainBottom::Slide(engine::SceneObject* oldContent, engine::SceneObject* newContent, bool toRight,
                            int endTag) {
  const float w = TransformExtend::Rect(parts_.tfContent.Get()).width;
  // A slide still running ends at once: its content arrives and leaves again from its place.
  for (engine::SceneObject* node : {oldContent, newContent})
    if (node) engine::tween::Kill(node, true);
  // If loading gave back the same object, it must not be sent out and destroyed while it is also
  // coming in.
  if (oldContent && oldContent != newContent) {
    const engine::Handle<engine::SceneObject> leaving = oldContent;
    engine::tween::LocalMoveX(oldContent, toRight ? w : -w, kSlideSeconds).OnComplete([leaving] {
      if (leaving) TransformExtend::DestroySelf(leaving.Get());
    });
  }
  // The new content starts one width away on the side opposite to the old one's exit: at width 720
  // and moving right, it goes from -720 to 0 while the old one goes to 720.
  TransformExtend::SetLocPos(newContent, toRight ? -w : w, newContent->GetTransform().LocalPosition().y);
  engine::tween::LocalMoveX(newContent, 0, kSlideSeconds).OnComplete([endTag] {
    DispatcherMgr::Emit("Change_Module_End_Event", endTag);
  });
}

void SceneMainBottom::ClickBtnSetting(MButton*) {
  OpenPopUp(SkinSystemManager::Instance().GetSettingsDialog());
}

}  // namespace screens
