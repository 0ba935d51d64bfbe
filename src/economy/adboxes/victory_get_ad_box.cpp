/*
 * Offers a box with a drawn amount of gold and pays it once the interstitial behind its button has
 * answered. TryShow decides on the offer, Open adds the box and gives it the win sequence's
 * continuation as CloseCall, and OnCreated draws the amount. GetGold runs the ad, pays and closes.
 * OnDestroyed runs CloseCall, so the sequence goes on from there.
 */
#include "economy/adboxes/victory_get_ad_box.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "foundation/helpers/m_math.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "play/ports/ads_port.h"
#include "shell/kit/kit.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/m_button.h"

namespace economy {

namespace kit = shell::kit;

std::optional<std::pair<int, int>> VictoryGetAdBox::GoldRange() {
  const auto& values = data::ConfigManager::GetConfigOrEmpty<VictoryRewardConst>().AdFreeGoldNumber;
  if (values.size() < 2) {
    engine::Log::Error("VictoryRewardConst.AdFreeGoldNumber needs a lowest and a highest gold: no victory ad box");
    return std::nullopt;
  }
  // A highest value below the lowest is raised to it: 10 and 5 give 10 to 10, so the draw never
  // gets a reversed range.
  return std::pair{values[0], std::max(values[0], values[1])};
}

// The interstitial's own rule decides, with the level it counts (the one just won): a box that could only
// pay without an ad is not offered.
bool VictoryGetAdBox::TryShow() {
  const auto* constants = data::ConfigManager::GetConfig<VictoryRewardConst>();
  if (!constants || constants->Switch != 1) return false;
  // The range is read last, so its error is logged only when an interstitial could show.
  return engine::Service<play::AdsPort>().NextInterstitialMayShow() && GoldRange().has_value();
}

void VictoryGetAdBox::OnCreated() {
  DialogBase::OnCreated();
  // Random leaves its upper end out: 10 and 20 call Random(10, 21). Without a range the amount
  // stays 0.
  if (const auto range = GoldRange()) goldNumber_ = foundation::MMath::Random(range->first, range->second + 1);
  goldNumberText_->SetText(foundation::Format("x{0}", goldNumber_));
  getGoldButton_->onClick.AddListener(this, &VictoryGetAdBox::GetGold);
}

void VictoryGetAdBox::GetGold(shell::MButton*) {
  getGoldButton_->SetInteractable(false);
  // The box may be gone when the ad answers or the delay ends, so both callbacks hold a handle and
  // test it.
  const engine::Handle<VictoryGetAdBox> self = this;
  engine::Service<play::AdsPort>().ShowNextInterstitial([self](const std::string& result) {
    // The first answer settles the box, a failed one included; later answers neither pay nor close
    // again.
    if (!self || self->paid_) return;
    self->paid_ = true;
    self->getGoldButton_->Object().SetActive(false);
    // The gold follows a shown interstitial only.
    if (result == "fail") return self->Close();
    data::DB::Bag().Modify(data::PropID::Money, self->goldNumber_, "AdVictory", true);
    foundation::TimeManager::Instance().SetupAlert(kCloseDelay, self.Get(), [self] {
      if (self) self->Close();
    });
  });
}

void VictoryGetAdBox::OnDestroyed() {
  DialogBase::OnDestroyed();
  // CloseCall is emptied before it runs, so it cannot run twice.
  if (const auto call = std::exchange(CloseCall, nullptr)) call();
}

void VictoryAdBox::Open(CloseCall closeCall) {
  auto* box = shell::SceneMgr::AddTopNode<VictoryGetAdBox>(VictoryGetAdBox::kPath);
  // With no box there is no OnDestroyed to continue the sequence, so it is continued here.
  if (!box) return closeCall();
  box->CloseCall = std::move(closeCall);
}

void RegisterVictoryGetAdBoxTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate(VictoryGetAdBox::kPath, [](engine::SceneObject& root) {
    const kit::Frame frame = kit::DialogFrame(root, "Language1521", {600, 560});
    // The frame's own close button is hidden, which leaves the gold button as the way on.
    frame.close->Object().SetActive(false);
    kit::Picture(frame.panel, "Coins", kit::Icon::Coins, {0, 70, 200, 200});
    engine::Text* gold = kit::Label(frame.panel, "GoldNumber", "", {0, -60, 300, 70}, kit::Outlined(52));
    shell::MButton* button =
        kit::Button(frame.panel, "GetGold", kit::Icon::Video, "Language277", {0, -180, 340, 104}, kit::Tone::Orange);
    root.AddComponent<VictoryGetAdBox>(frame.panel, gold, button);
  });
}

}  // namespace economy
