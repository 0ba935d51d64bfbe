/*
 * Builds the plain home screen in code and keeps its texts current by polling. RegisterTemplate
 * ties Build to the main scene's path, and Build stores handles to the texts it makes. Refresh
 * then rewrites those texts on activation and on every frame, so the counters need no change
 * events. A click on the level button goes to the game manager, which restores or starts a level.
 */
#include "screens/home/simple_home.h"

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/energy/energy_manager.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/time_manager.h"
#include "play/flow/game_manager.h"
#include "play/ports/progress_port.h"
#include "shell/boot/title_art.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"

namespace screens {

namespace kit = shell::kit;
using data::DB;
using data::PropID;

void SimpleHome::RegisterTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate("Prefabs/Scenes/MainScene", Build);
}

// All four text handles are set here, and Refresh uses them without a null check, so a component
// added by other means would fail on its first refresh.
void SimpleHome::Build(engine::SceneObject& root) {
  kit::Stretch(root);
  shell::AddTitleArt(root);
  auto* home = root.AddComponent<SimpleHome>();
  home->energy_ = kit::Counter(root, "Energy", kit::Icon::Heart, {-225, -64, 180, 56, kit::Alignment::Top});
  home->gold_ = kit::Counter(root, "Gold", kit::Icon::Coin, {10, -64, 200, 56, kit::Alignment::Top});
  home->stars_ = kit::Counter(root, "Stars", kit::Icon::Star, {245, -64, 180, 56, kit::Alignment::Top});

  // The holder breathes, which leaves the button's own scale to its press animation.
  engine::SceneObject* holder = kit::Node(root, "Start", {0, 200, 440, 140, kit::Alignment::Bottom});
  engine::tween::Scale(holder, 1.05f, 0.9).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  shell::MButton* button = kit::Button(holder, "LevelButton", "", {0, 0, 440, 140});
  button->onClick.AddListener(home, &SimpleHome::ClickLevel);
  home->level_ = kit::TextOf(button);
}

// The notices are asked for once the server's clock is known.
void SimpleHome::OnStarted() {
  // The clock may have been synced before this screen started, and that event would have been
  // missed, so the state is checked once as well as subscribed to.
  const auto getNotice = [] { engine::Service<play::ProgressPort>().GetNotice(); };
  if (foundation::TimeManager::Instance().IsServerTimeSynced()) getNotice();
  foundation::DispatcherMgr::On("ServerTimeSynced", this, getNotice);
}

void SimpleHome::Refresh() {
  const bool unlimited = economy::EnergyManager::Instance().HasUnlimitedEnergy();
  // While energy is unlimited the sign replaces the number; the amount in the bag is left as it
  // is.
  energy_->SetText(unlimited ? "∞" : std::to_string(DB::Bag().GetProp(PropID::Energy)));
  gold_->SetText(std::to_string(DB::Bag().GetProp(PropID::Money)));
  stars_->SetText(std::to_string(DB::Bag().GetProp(PropID::Star)));
  shell::LanguageExtend::SetLKey(level_.Get(), "Language29", DB::User().GetCurrentLevel());
}

void SimpleHome::ClickLevel() { play::GameManager::Instance().RestoreOrNewLevel(); }

}  // namespace screens
