// One start of the game for the crash soak: boots against a game service, plays the player's next level with the
// pointer (leaving what pops up on the way as a player would) and sends what it changed, saying where it is on
// standard output:
//   phase start                 booting
//   phase signin, phase update  the sign-in request has gone out; the download of a patch begins
//   start N R                   booted: the save says N levels are passed; the constants give R seconds a revive
//   phase buy                   a purchase through the billing stand-in has started; its answer comes in half a second
//   phase deliver, phase granted  the moment it kills itself at: inside the delivery of that purchase; after its grant
//                               is saved and before its order is consumed
//   phase play, phase upload    in the level; sending what it changed
//   committed N                 the win of level N is saved
//   done | lost                 the run is over
//   failed TEXT                 it could not go on
// Arguments: DATA_DIR SERVICE_URL RUN (the seed, and hours past the first run's clock) KIND ("signin" forgets the
// token first, so that the boot signs in anew; "buy", "deliver" and "granted" buy a pack before the level)
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/bundle_updater.h"
#include "shell/ui/layer_manager.h"
#include "shell/widgets/m_button.h"
#include "store/catalogue/store_info.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/game_service.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/web_wait.h"

namespace {

using namespace testing_support;
using data::DB;

constexpr int64_t kStartMillis = 1'773'230'400'000;  // Wednesday 2026-03-11 12:00 UTC
constexpr float kStuckSeconds = 60;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

play::GameManager& Manager() { return play::GameManager::Instance(); }
shell::LayerManager& Layers() { return shell::LayerManager::Instance(); }

// What the screen shows, for a message about a stuck player.
std::string Screen() {
  std::string out;
  for (const int layer : {shell::LayerEnum::Main, shell::LayerEnum::GamePlay, shell::LayerEnum::Popup,
                          shell::LayerEnum::Load, shell::LayerEnum::Tip, shell::LayerEnum::Waiting}) {
    const auto* controller = Layers().GetLayerController(layer);
    if (!controller || !Layers().IsLayerVisible(layer)) continue;
    const shell::LayerContent* content = controller->CurrentContent();
    out += " layer " + std::to_string(layer) + ": " + (content ? content->Object().Name() : std::string("-"));
    if (content && !content->Object().ActiveInTree()) out += " (hidden)";
    if (content && content->Object().PendingDestroy()) out += " (destroyed)";
    if (controller->ContentCount() > 1) out += " of " + std::to_string(controller->ContentCount());
  }
  const play::GameManager* manager = play::GameManager::InstanceOrNull();
  if (manager && manager->Game())
    out += foundation::Format("; playing {0}, paused {1}, frozen {2}, {3:0.0} s left", manager->Playing(),
                              manager->Pausing(), manager->IsInFreeze(), manager->Timer());
  return out;
}

const shell::LayerContent* ContentOf(int layer) {
  const auto* controller = Layers().GetLayerController(layer);
  return controller && Layers().IsLayerVisible(layer) ? controller->CurrentContent() : nullptr;
}

void Collect(engine::SceneObject& node, const std::string& path,
             std::vector<std::pair<std::string, engine::SceneObject*>>& out) {
  if (!node.ActiveSelf() || node.PendingDestroy()) return;
  if (node.GetComponent<shell::MButton>()) out.emplace_back(path, &node);
  for (const auto& child : node.Children()) Collect(*child, path + "/" + child->Name(), out);
}

// A box over the dialogs (a guide's help, a buy box) before the dialog under it; a passing note without a button
// is none.
const shell::LayerContent* TopDialog() {
  std::vector<std::pair<std::string, engine::SceneObject*>> buttons;
  const shell::LayerContent* box = ContentOf(shell::LayerEnum::Tip);
  if (box) Collect(box->Object(), "", buttons);
  return buttons.empty() ? ContentOf(shell::LayerEnum::Popup) : box;
}

// The buttons that leave a dialog without buying, as a player picks them: a close button first, else one that
// goes on (a reward taken, a guide read, a wheel left for later).
constexpr const char* kLeaveButtons[] = {"/Close",   "/CloseWord", "/Continue",       "/Ok",  "/Receive/Button",
                                         "/Receive", "/Get",       "/TurntableLater", "/Main"};

// Presses the top dialog's way out; false when it shows none that a touch reaches.
bool LeaveDialog() {
  const shell::LayerContent* dialog = TopDialog();
  if (!dialog) return false;
  std::vector<std::pair<std::string, engine::SceneObject*>> buttons;
  Collect(dialog->Object(), "", buttons);
  for (const char* way : kLeaveButtons)
    for (const auto& [path, node] : buttons)
      if (path.ends_with(way) && node->GetComponent<shell::MButton>()->Interactable() && Reaches(node))
        return Click(node);
  return false;
}

// What a touch at the node's centre meets instead of it: " (under /MainScene/Guide)".
std::string Under(const engine::SceneObject& node) {
  const engine::PointerHit hit = engine::Service<engine::UiSystem>().Raycast(ScreenCenter(node));
  std::string under = "nothing";
  if (hit.node) {
    under.clear();
    for (const engine::SceneObject* up = hit.node; up; up = up->Parent()) under = "/" + up->Name() + under;
  }
  return " (under " + under + ")";
}

// A guide raises what it points at above the rest of the screen (a canvas of its own, sorted over them) and lets
// touches reach nothing else: where the way on is covered, presses a raised button that a touch reaches, as a
// player follows the guide's hand.
bool Raised(const engine::SceneObject* node, const engine::SceneObject& content) {
  for (; node && node != &content; node = node->Parent())
    if (const auto* canvas = node->GetComponent<engine::Canvas>(); canvas && canvas->OverrideSorting()) return true;
  return false;
}

bool FollowGuide(const shell::LayerContent* content) {
  if (!content) return false;
  std::vector<std::pair<std::string, engine::SceneObject*>> buttons;
  Collect(content->Object(), "", buttons);
  for (const auto& [path, node] : buttons)
    if (Raised(node, content->Object()) && node->GetComponent<shell::MButton>()->Interactable() && Reaches(node))
      return Click(node);
  return false;
}

// The top dialog's buttons, each with why a touch would not reach it: "; buttons /Root/Close (under /Mask)".
std::string ButtonsOfTopDialog() {
  std::vector<std::pair<std::string, engine::SceneObject*>> buttons;
  if (const shell::LayerContent* dialog = TopDialog()) Collect(dialog->Object(), "", buttons);
  std::string out = "; buttons";
  for (const auto& [path, node] : buttons) {
    out += " " + path;
    if (!node->GetComponent<shell::MButton>()->Interactable())
      out += " (disabled)";
    else if (!Reaches(node))
      out += Under(*node);
  }
  return out;
}

// Closes what the home screen popped up, one dialog after another, and follows a guide that leads elsewhere,
// until the level button takes a press.
void PressLevelButton(RunningGame& game) {
  for (int tries = 0, waits = 0; tries < 60; ++tries) {
    game.Seconds(0.5);
    if (TopDialog()) {
      // A dialog may take a few seconds before it offers a way out.
      if (LeaveDialog() || FollowGuide(TopDialog()))
        waits = 0;
      else if (++waits > 20)
        throw std::runtime_error("a pop-up shows no way out:" + Screen() + ButtonsOfTopDialog());
      continue;
    }
    if (engine::SceneObject* button = FindNode("LevelButton"); Reaches(button)) {
      Click(button);
      return;
    }
    FollowGuide(ContentOf(shell::LayerEnum::Main));
  }
  const engine::SceneObject* button = FindNode("LevelButton");
  throw std::runtime_error("no level button:" + Screen() + (button ? Under(*button) : std::string("; none shown")));
}

void Die(const std::string& phase) {
  Say("phase " + phase);
  std::raise(SIGKILL);
}

// Consumable packs: a hint pack (two items), a bag of gold, three hours of energy.
constexpr int kPacks[] = {6, 23, 13};

// Buys a pack and waits for its answer; "deliver" and "granted" die at their moment of it. Its rewards dialog is
// left on the way to the level, as any pop-up.
void BuyAPack(RunningGame& game, const std::string& kind, int run) {
  game.RunUntil([] { return store::IAPManager::Instance().IsInitialized(); }, 10);
  int pack = kPacks[run % std::size(kPacks)];
  if (kind == "deliver") {
    // Inside the delivery's transaction: at the first or the second item of the hint pack.
    pack = kPacks[0];
    auto items = std::make_shared<int>(run % 2);
    foundation::DispatcherMgr::OnG("TrackUpdateItem", &game, [items](data::PropID, int, int, const std::string& place) {
      if (place == "Stores" && (*items)-- == 0) Die("deliver");
    });
  } else if (kind == "granted" && run % 2 == 0) {
    // The delivery is saved; its revenue report is not out yet.
    engine::Log::AddListener([](engine::LogType, const std::string& message, const std::string&) {
      if (message.starts_with("IAPManager CURRENCY:")) Die("granted");
    });
  } else if (kind == "granted") {
    // Saved and reported; the order is not consumed yet.
    foundation::DispatcherMgr::OnG("BuySuccessCallBack", &game, [](const store::StoreInfo&) { Die("granted"); });
  }
  bool answered = false;
  foundation::DispatcherMgr::OnG("BuySuccess", &answered, [&](bool, const store::StoreInfo&) { answered = true; });
  const store::StoreInfo* entry = store::StoresMgr::Catalogue()[pack];
  if (!entry || !store::IAPManager::Instance().Buy(*entry)) throw std::runtime_error("the purchase does not start");
  Say("phase buy");
  game.RunUntil([&] { return answered; }, 10);
  foundation::DispatcherMgr::OffAll(&answered);
}

void PlayOneLevel(RunningGame& game) {
  if (DB::User().MaxPassedLevel() > 0) PressLevelButton(game);
  try {
    game.AwaitPlay();
  } catch (const std::exception&) {
    throw std::runtime_error("the level does not start:" + Screen());
  }
  const int level = Manager().CurrentLevel();
  Say("phase play");
  // Seconds of game time in which no product moved and the clock stood still. A level without a useful move
  // goes on until its clock runs out; one that neither moves nor counts down is stuck.
  double idle = 0;
  while (!LevelGame::Model().IsEnd()) {
    if (idle > kStuckSeconds)
      throw std::runtime_error("level " + std::to_string(level) + " stalled:" + Screen() + ButtonsOfTopDialog());
    const float clock = Manager().Timer();
    const double began = game->Time().unscaledTime;
    bool moved = false;
    // A guide, a reward of the player level or an offer stops play until it is left.
    if (TopDialog()) {
      if (!LeaveDialog()) game.Frames(2, 0.1);
      game.Frames(4, 0.1);
    } else if (const auto move = Manager().Playing() ? LevelGame::BestMove() : std::nullopt) {
      Drag(LevelGame::PointOf(move->product), LevelGame::PointOf(move->target, move->place), 2);
      moved = move->product->Shelf() == move->target;
      game.Frames(8, 0.1);
    } else {
      game.Frames(2, 0.1);
    }
    idle = moved || Manager().Timer() < clock ? 0 : idle + game->Time().unscaledTime - began;
  }
  game.Seconds(0.5);
  if (DB::User().MaxPassedLevel() < level) return Say("lost");
  Say("committed " + std::to_string(level));
  Say("phase upload");
  game.Seconds(0.5);
  SettleWeb();
  Say("done");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::string url = argv[2], kind = argv[4];
  const int run = std::stoi(argv[3]);
  engine::Log::SetConsoleEnabled(false);  // the run's log file has it all
  try {
    Say("phase start");
    engine::Log::AddListener([](engine::LogType, const std::string& message, const std::string&) {
      if (message.starts_with("Authentication HTTP Request")) Say("phase signin");
    });
    const GameOptions options{
        // A new sign-in is made when the player has no token.
        .preset =
            [&] {
              if (kind == "signin") DB::Account().SetToken("");
            },
        .prepare =
            [&] {
              // An hour later each run, so that energy spent on lost levels comes back.
              engine::Engine::Current().SetDeviceClock(
                  std::make_shared<engine::ManualDeviceClock>(kStartMillis + int64_t{run} * 3'600'000));
              shell::AssetBundleManager::Instance().Updater().OnUpdateNeeded.AddListener(
                  [](uint32_t) { Say("phase update"); });
              auto& settings = engine::Service<engine::Settings>();
              settings.Set("ServiceUrl", url);
              settings.Set("ClientSecret", GameService::kClientSecret);
              settings.Set("CommonServiceToken", GameService::kServiceToken);
            },
        .seed = static_cast<uint32_t>(run + 1),
        .dataDir = argv[1]};
    RunningGame game(options);
    Say("start " + std::to_string(DB::User().MaxPassedLevel()) + " " +
        std::to_string(data::cf_const::Instance().nReviveTime));
    if (kind == "buy" || kind == "deliver" || kind == "granted") BuyAPack(game, kind, run);
    PlayOneLevel(game);
  } catch (const std::exception& error) {
    Say(std::string("failed ") + error.what());
    return 1;
  }
  return 0;
}
