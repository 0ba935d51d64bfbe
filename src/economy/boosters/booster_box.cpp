/*
 * Runs the two dialogs shown before a level: the booster choice and the description of the
 * win-streak track. Both wire their buttons in OnCreated and take their numbers from
 * BoosterInfoManager. Leaving the booster dialog settles its slots first and then calls StartGame,
 * which reads what the slots put in the manager's cache. The description either returns to a
 * booster dialog that is still open or, when OpenBoosterBox is set, creates one after closing.
 */
#include "economy/boosters/booster_box.h"

#include "data/db.h"
#include "data/records/user.h"
#include "economy/boosters/booster_info_manager.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "shell/language/language_extend.h"
#include "shell/language/language_manager.h"
#include "shell/ui/scene_mgr.h"

namespace economy {

using foundation::DispatcherMgr;

namespace {

std::string LevelTitle(int level) {
  return foundation::Format(shell::LanguageManager::Instance().Translate("Language29"), level);
}

// The step marker's x at steps 1, 2 and 3.
constexpr float kMarkerX[] = {-150.f, 0.f, 174.f};

}  // namespace

// Item i shows row i, so a null handle is skipped without shifting the others; with three items
// and two rows the third is hidden.
void FillTrackItems(const std::vector<engine::Handle<BoosterVictoryItem>>& items) {
  const auto& rows = BoosterInfoManager::Instance().VictoryRewards();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    const bool shown = i < rows.size();
    items[i]->Object().SetActive(shown);
    if (shown) items[i]->SetInfo(ParseBoosterPairs(rows[i].Rewards, rows[i].Id));
  }
}

BoosterBox* BoosterBox::Create() { return shell::SceneMgr::AddNode<BoosterBox>(kPath, kLayer); }

void BoosterBox::OnCreated() {
  DialogBase::OnCreated();
  // Must come before any FinishOperate, so that values cached for an earlier level do not carry
  // into this one.
  BoosterInfoManager::Instance().ClearCache();
  if (parts_.playButton) parts_.playButton->onClick.AddListener(this, &BoosterBox::ClickPlay);
  if (parts_.closeButton) parts_.closeButton->onClick.AddListener(this, &BoosterBox::ClickClose);
  if (parts_.descriptionButton) parts_.descriptionButton->onClick.AddListener(this, &BoosterBox::ClickDescription);
  ShowTrack();
  if (parts_.titleText) parts_.titleText->SetText(LevelTitle(data::DB::User().GetCurrentLevel()));
  if (parts_.victoryRoot) parts_.victoryRoot->SetActive(BoosterInfoManager::Instance().VictoryBoosterIsUnlock());
  _Open();
}

void BoosterBox::ShowTrack() {
  const BoosterInfoManager& manager = BoosterInfoManager::Instance();
  if (parts_.progressImage) parts_.progressImage->SetFillAmount(manager.TrackFill());
  const int step = manager.CurrentStep();
  if (parts_.selectedObject) {
    // Step 0 hides the marker; step 2 reads kMarkerX[1], x = 0, and keeps y. A step above 3 leaves
    // the marker where it stands.
    parts_.selectedObject->SetActive(step > 0);
    if (auto* rect = parts_.selectedObject->Rect(); rect && step >= 1 && step <= 3)
      rect->SetAnchoredPosition({kMarkerX[step - 1], rect->AnchoredPosition().y});
  }
  FillTrackItems(parts_.victoryItems);
}

void BoosterBox::ClickPlay(shell::MButton*) {
  // Shared with ClickClose: a second click on either button would otherwise spend boosters again.
  if (std::exchange(done_, true)) return;
  for (const auto& item : parts_.boosterItems)
    if (item) item->FinishOperate();
  _Close();
  DispatcherMgr::Emit("GamePause", false, "Pause");
  BoosterInfoManager::Instance().StartGame();
}

void BoosterBox::ClickClose(shell::MButton*) {
  if (std::exchange(done_, true)) return;
  // During unlimited time closing still applies the selected boosters, since they cost nothing.
  // Otherwise the selection is dropped, so nothing is spent and OnDestroyed stores the slot as not
  // in use.
  const bool unlimited = BoosterInfoManager::Instance().GetUnlimitedTime() > 0;
  for (const auto& item : parts_.boosterItems) {
    if (!item) continue;
    if (unlimited)
      item->FinishOperate();
    else
      item->DropSelection();
  }
  _Close();
  BoosterInfoManager::Instance().StartGame();
  DispatcherMgr::Emit("GamePause", false, "Pause");
}

void BoosterBox::ClickDescription(shell::MButton*) {
  if (!done_) BoosterDescriptionBox::Create();
}

BoosterDescriptionBox* BoosterDescriptionBox::Create() {
  return shell::SceneMgr::AddNode<BoosterDescriptionBox>(kPath, BoosterBox::kLayer);
}

void BoosterDescriptionBox::OnCreated() {
  DialogBase::OnCreated();
  if (parts_.closeButton) parts_.closeButton->onClick.AddListener(this, &BoosterDescriptionBox::ClickClose);
  if (parts_.playButton) parts_.playButton->onClick.AddListener(this, &BoosterDescriptionBox::ClickClose);
  if (parts_.titleText) parts_.titleText->SetText(LevelTitle(data::DB::User().GetCurrentLevel()));
  _Open();
}

void BoosterDescriptionBox::OnStarted() {
  DialogBase::OnStarted();
  FillTrackItems(parts_.victoryItems);
  const BoosterInfoManager& manager = BoosterInfoManager::Instance();
  for (const auto& [prop, text] : parts_.descriptions)
    if (text)
      shell::LanguageExtend::SetLKey(text.Get(), BoosterTextsOf(prop).description,
                                     manager.GetValueByPropID(prop, true));
}

void BoosterDescriptionBox::ClickClose(shell::MButton*) {
  if (std::exchange(closed_, true)) return;
  // The flag is copied, so the callback does not read the dialog after it has closed. CheckOpenBox
  // sets it after Create returns, which is early enough because it is first read here.
  _Close([open = OpenBoosterBox] {
    if (open) BoosterBox::Create();
  });
}

}  // namespace economy
