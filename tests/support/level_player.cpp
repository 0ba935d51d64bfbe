/*
 * Plays a level of the running game as a player would, through pointer input. The constructor
 * boots and enters the level; after that BestMove picks a move, PointOf turns its places into
 * screen points, and Play drags between them and checks the model for the result. PlayUntil
 * repeats this and deals with the dialogs that hold the level. Waiting means stepping the game's
 * frames, so game time passes only inside these calls.
 */
#include "support/level_player.h"

#include <stdexcept>

#include "data/db.h"
#include "data/records/user.h"
#include "engine/scene3d/camera.h"
#include "play/views/game_view.h"
#include "play/views/level_view.h"
#include "play/views/shelf_view.h"
#include "shell/ui/layer_manager.h"
#include "shell/widgets/m_button.h"
#include "support/pointer_driver.h"

namespace testing_support {
namespace {

// For level 25 the player has passed 24. The caller's preset runs after the guide flag is set, so
// it can still override it.
GameOptions Before(int level, GameOptions options) {
  options.passedLevel = level - 1;
  options.preset = [preset = std::move(options.preset)] {
    data::DB::User().SetIsGuideStageIn(true);
    if (preset) preset();
  };
  return options;
}

// A player level reached on the way holds the level until its dialog is left.
bool HoldsForUserLevel() {
  const engine::SceneObject* mask = FindNode("UserLevel/LevelUpMask");
  return FindNode("UseLevelRewardDialog") || (mask && mask->ActiveInTree());
}

}  // namespace

// Level 1 is only awaited here; for a later one the home screen comes first and CreateLevel starts
// the level.
LevelGame::LevelGame(int level, GameOptions options) : RunningGame(Before(level, std::move(options))) {
  if (level > 1) {
    // As a player would, close what the home screen popped up before going into the level.
    Seconds(1);
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    Manager().CreateLevel();
  }
  AwaitLevel();
}

void LevelGame::AwaitLevel() {
  AwaitPlay();
  Frames(2);
}

glm::vec2 LevelGame::PointOf(const puzzle::ShelfBase* shelf, int place) {
  const play::ShelfView& view = *Manager().GameView()->LevelView()->ShelfViews().at(shelf->Index());
  // The lift of 1.2 is in the shelf's own space, so it is added before the shelf's transform is
  // applied.
  const glm::vec3 local = view.GetProductLocalPosition(place, puzzle::kPlaceSize, true) + glm::vec3(0, 1.2f, 0);
  return engine::Camera::Main()->WorldToScreenPoint(view.ShelfObject()->GetTransform().TransformPoint(local));
}

void LevelGame::AwaitNextLevel() {
  Frames(32, 0.25);
  if (shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Main)) {
    // Closes one pop-up per round, up to eight, with 4 s of game time between them, and stops at
    // the first click that reaches no close button.
    for (int i = 0; i < 8 && Click("Root/Close"); ++i) Frames(16, 0.25);
    if (!Click("LevelButton")) throw std::runtime_error("the home screen shows no level button");
  }
  AwaitPlay();
}

void LevelGame::AwaitVictoryDialog() {
  const auto live = [](std::string_view path) {
    const engine::SceneObject* node = FindNode(path);
    const auto* button = node ? node->GetComponent<shell::MButton>() : nullptr;
    return node && node->ActiveInTree() && (!button || button->Interactable());
  };
  // Each round takes one dialog on the way. Waiting until its button is no longer live keeps the
  // next round from pressing the same one again.
  for (int step = 0; step < 4; ++step) {
    RunUntil([&] { return FindNode("VictoryDialog") || live("VictoryGetAdBox/Root/GetGold") || live("Receive/Button"); });
    if (FindNode("VictoryDialog")) return Frames(2);
    Seconds(1);
    const char* button = live("Receive/Button") ? "Receive/Button" : "VictoryGetAdBox/Root/GetGold";
    if (!Click(button)) throw std::runtime_error(std::string("the win's dialog takes no press: ") + button);
    RunUntil([&] { return !live(button); });
  }
  RunUntil([] { return FindNode("VictoryDialog") != nullptr; });
  Frames(2);
}

std::optional<levelbot::Move> LevelGame::BestMove() {
  return levelbot::MakePolicy("greedy", 1)->ChooseMove(Model().Level());
}

void LevelGame::Play(const levelbot::Move& move) {
  Drag(PointOf(move.product), PointOf(move.target, move.place), 2);
  // The model is asked, not the view: a drag that the game refused leaves the product on its old
  // shelf.
  if (move.product->Shelf() != move.target) throw std::runtime_error("the drag did not move the product");
  Frames(8, 0.1);
}

void LevelGame::PlayUntil(const std::function<bool()>& condition) {
  // The condition is tested before IsEnd, so PlayToEnd finishes normally at the end of the level.
  // Turns spent waiting count towards the limit too.
  for (int turn = 0; !condition(); ++turn) {
    if (Model().IsEnd() || turn > 1000) throw std::runtime_error("the level ended or stalled first");
    if (HoldsForUserLevel()) {
      // The result is ignored: the mask can hold the level while there is no button to press yet,
      // and the frames below let it come.
      Click("UseLevelRewardDialog/Root/Buttons/Continue");
      Frames(2, 0.1);
    } else if (const auto move = Manager().Playing() ? BestMove() : std::nullopt) {
      Play(*move);
    } else {
      Frames(2, 0.1);
    }
  }
}

void LevelGame::PlayToEnd() {
  PlayUntil([] { return Model().IsEnd(); });
}

// Leaves a sliver of time and lets the frames use it up, so the loss comes from the running timer.
void LevelGame::LoseOnTime() {
  Model().SetTimer(0.01f);
  RunUntil([] { return Model().IsEnd(); });
}

}  // namespace testing_support
