/*
 * Connects a running level to its widgets: events from the puzzle and the flow arrive through the
 * subscriber and are turned into text, sounds, flights and progress. The level itself is read from
 * GameManager on each call, so handlers first check that there is one. UpdateLevelInfo refreshes
 * the screen when a level loads, and OnFrame then keeps the clock and the combo bar current.
 * Pausing follows the layers that are open over the screen, not the button that opened them.
 */
#include "play/hud/game_play_layer.h"

#include <algorithm>

#include "data/db.h"
#include "data/records/user.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "shell/language/language_extend.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/flow/revive_controller.h"
#include "play/flow/touch_input_reader.h"
#include "play/guides/game_play_tutorial.h"
#include "play/hud/combo_word_create.h"
#include "play/hud/game_stage_progress.h"
#include "play/hud/no_ads.h"
#include "play/hud/star_collect_layer.h"
#include "play/ports/activities_port.h"
#include "play/ports/ads_port.h"
#include "play/ports/gift_port.h"
#include "play/ports/level_analytics_port.h"
#include "play/ports/level_booster_port.h"
#include "play/ports/progress_port.h"
#include "play/ports/vibration_port.h"
#include "play/props/prop_icon.h"
#include "play/views/product_view.h"
#include "puzzle/model/game.h"
#include "shell/audio/audio_mgr.h"
#include "shell/ports/buy_success.h"
#include "shell/ports/store_port.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/m_button.h"

namespace play {
namespace {

using data::DB;
using engine::Service;
using foundation::DispatcherMgr;
using foundation::Format;
using puzzle::Collector;
using puzzle::Game;
using shell::LayerEnum;
using shell::LayerManager;

constexpr int kTutorialLevel = 1;
constexpr int kLastLevelWithoutPause = 2;
constexpr int kComboSounds = 6;

// Null while no level is loaded; callers that use the result return early or skip their work then.
Game* RunningGame() { return GameManager::Instance().Game(); }

}  // namespace

std::string ClockText(float seconds) {
  // Cuts the fraction off, so 65.9 gives "1:05" and the last second already reads "0:00".
  const int whole = static_cast<int>(std::max(seconds, 0.f));
  return Format("{0}:{1:D2}", whole / 60, whole % 60);
}

// Wires what lasts for the life of the screen. What belongs to one level is set in
// UpdateLevelInfo, which can run again for the next level.
void GamePlayLayer::OnCreated() {
  LayerContent::OnCreated();
  SubscribeEvents();
  // This event goes by name through DispatcherMgr, not through subscriber_, so OnDestroyed has to
  // remove it separately.
  DispatcherMgr::On("GamePlay_GameWinLeftTimeExchangeToStar", this, &GamePlayLayer::OnWinGameShowTimeStar);
  shell::OnBuySuccessCallBack(this, [this] { ShowAdsBtn(); });
  // Both opening and closing a layer recompute the pause state from scratch, so stacked dialogs
  // need no counter: closing one of two popups leaves the level paused.
  LayerManager::Instance().ContentAddedEvent.AddListener(this, [this] { UpdatePauseState(); });
  LayerManager::Instance().ContentClosedEvent.AddListener(this, [this] { UpdatePauseState(); });
  nodes_.stopButton->onClick.AddListener(this, [this] { Stop(); });
  nodes_.adsBtn->onClick.AddListener([] { Service<GiftPort>().OpenNoAdsOffer(); });
  Service<ActivitiesPort>().ShowSpecialRewardLayer(*nodes_.specialRewardLayer);
  Service<ActivitiesPort>().PlaceWinningStreakStartTip(*nodes_.winningStreakStartTip);
  Service<ProgressPort>().ShowUserLevelBar(*nodes_.userLevelBar);
}

void GamePlayLayer::SubscribeEvents() {
  subscriber_.Subscribe<GameLoadedEvent>(this, &GamePlayLayer::UpdateLevelInfo);
  subscriber_.Subscribe<LevelDoorOpenEndEvent>(this, &GamePlayLayer::UpdatePopBoxInGame);
  // UpdateLevelInfo may have left the props disabled because play had not begun; this event
  // enables them.
  subscriber_.Subscribe<StarBoosterEvent>(this, [this] { SetPropsInteractable(true); });
  subscriber_.Subscribe<GameAddTimeEvent>(this, &GamePlayLayer::UpdateTime);
  subscriber_.Subscribe<Game::GameComboCountChangeEvent>(this, &GamePlayLayer::OnComboChanged);
  subscriber_.Subscribe<Collector::ProductCollectedEvent>(this, [] { shell::AudioMgr::I().PlaySound("selected"); });
  subscriber_.Subscribe<Collector::ProductsDestroyedEvent>(
      this, [this](const Collector::ProductsDestroyedEvent& e) { UpdateProductCount(e.Product_2(), e.UsingHint()); });
  // The star starts from the view's place, so it is read here, while the event still gives access
  // to the view.
  subscriber_.Subscribe<ProductView::ProductViewDestroyedEvent>(
      this, [this](const ProductView::ProductViewDestroyedEvent& e) {
        OnProductMergedShowStar(e.ProductView()->WorldPosition());
      });
  subscriber_.Subscribe<Game::GoldProductCollectedEvent>(
      this, [this](const Game::GoldProductCollectedEvent& e) { OnGoldProductCollected(e.Position()); });
  subscriber_.Subscribe<Game::LevelStagePass>(this, [this](const Game::LevelStagePass& e) {
    if (const Game* game = RunningGame()) nodes_.gameStageProgress->OnLevelStagePass(*game, e.CurrentStageIndex());
  });
  subscriber_.Subscribe<ReviveController::GameReviveEvent>(
      this, [this](const ReviveController::GameReviveEvent& e) { nodes_.reviveImage->SetActive(e.IsShow()); });
}

void GamePlayLayer::OnActivated() {
  // Levels 1 and 2 have no pause button; it appears from level 3.
  nodes_.stopButton->Object().SetActive(GameManager::Instance().CurrentLevel() > kLastLevelWithoutPause);
  // Stars that were in flight when the screen was hidden never landed.
  nodes_.starCollectLayer->ShowStarCount();
  Service<AdsPort>().ShowBanner();
}

void GamePlayLayer::OnFrame() {
  const Game* game = RunningGame();
  // Outside play the clock text is left alone, so that ChangeLeftTimeToZero can run it down
  // without being overwritten.
  if (!game || !GameManager::Instance().Playing()) return;
  UpdateTime();
  comboBar_.ShowTimeLeft(*game);
}

void GamePlayLayer::OnDeactivated() {
  // The countdown adds stars and writes the clock each frame, neither of which should go on while
  // the screen is hidden.
  StopRoutine(countDown_);
  // Looks the service up without requiring it, because the screen can be deactivated when the port
  // is already gone.
  if (auto* ads = engine::FindService<AdsPort>()) ads->HideBanner();
}

void GamePlayLayer::OnDestroyed() {
  subscriber_.Dispose();
  DispatcherMgr::OffAll(this);
}

// Runs whenever a layer's content is added or closed, also while this screen is hidden. Then it
// only drops the selected product and leaves the pause state and the banner as they are.
void GamePlayLayer::UpdatePauseState() {
  if (!Object().ActiveInTree()) {
    nodes_.inputReader->CancelSelectedProduct();
    return;
  }
  const LayerManager& layers = LayerManager::Instance();
  // Either layer is enough to pause. The banner goes with it: hidden under a popup, shown again
  // once both layers are clear.
  const bool paused = layers.IsLayerVisible(LayerEnum::Popup) || layers.IsLayerVisible(LayerEnum::Waiting);
  GameManager::Instance().ChangePauseState(paused);
  if (paused) {
    nodes_.inputReader->CancelSelectedProduct();
    Service<AdsPort>().HideBanner();
  } else {
    Service<AdsPort>().ShowBanner();
  }
}

// Order matters little among the widgets, but the level must exist before anything below the null
// check. A load resets the combo bar, the star count, the stage row, the revive image and the
// clock, so nothing of the previous level stays visible.
void GamePlayLayer::UpdateLevelInfo() {
  // The screen can outlive a level, so the component is added only the first time.
  if (!Object().GetComponent<GameScene::NoAds>()) Object().AddComponent<GameScene::NoAds>()->Init();
  const Game* game = RunningGame();
  if (!game) return;
  if (!Service<LevelBoosterPort>().BoosterIsUnlock()) {
    Service<ActivitiesPort>().ShowWinningStreakStartTip(*nodes_.winningStreakStartTip, -1);
  }
  const bool difficult = GameManager::Instance().IsDifficult();
  // The two labels exclude each other, and only the one in view gets the level number.
  nodes_.levelText->Object().Parent()->SetActive(!difficult);
  nodes_.hardLevelText->Object().Parent()->SetActive(difficult);
  shell::LanguageExtend::SetLKey(difficult ? nodes_.hardLevelText : nodes_.levelText, kLevelKey, game->CurrentLevel());
  // Called directly, not by an event, to bring the bar to the new level's count; below two no word
  // of praise appears.
  OnComboChanged();
  nodes_.starCollectLayer->ShowStarCount();
  nodes_.starIcon->SetSprite(PropIcon(data::PropID::Star));
  nodes_.gameStageProgress->ResetStageProgress(*game);
  nodes_.reviveImage->SetActive(false);
  ShowAdsBtn();
  UpdateTime();
  // The tutorial sits on the input reader's node and is handed to GameManager, on level 1 only.
  if (game->CurrentLevel() == kTutorialLevel)
    GameManager::Instance().SetGamePlayTutorial(nodes_.inputReader->Object().AddComponent<GamePlayTutorial>());
  SetPropsInteractable(GameManager::Instance().Playing());
  UpdateGoldBlockCount();
}

void GamePlayLayer::UpdatePopBoxInGame() {
  // The guide needs a screen built with hasStageIn, a user who has not seen it, and at least two
  // stages. The flag is set before the dialog opens, so it is not offered twice. Otherwise the
  // gift port gets its turn, so the guide and a gift never come from the same entry.
  if (hasStageIn_ && !DB::User().IsGuideStageIn() && GameManager::Instance().StageInfosCount() > 1) {
    DB::User().SetIsGuideStageIn(true);
    shell::SceneMgr::AddTopNode(kStageGuidePath);
  } else {
    Service<GiftPort>().TryAutoPopGift(GiftTriggerPosition::JustEnteredLevel, nullptr);
  }
}

void GamePlayLayer::SetPropsInteractable(bool interactable) {
  nodes_.hintProp->SetInteractable(interactable);
  nodes_.freezeProp->SetInteractable(interactable);
}

// All four conditions must hold. The level test is strict: with an unlock level of 5 the button
// appears at 6. It is run again after a purchase, so buying ad removal can hide the button at
// once.
void GamePlayLayer::ShowAdsBtn() {
  GiftPort& gifts = Service<GiftPort>();
  nodes_.adsBtn->Object().SetActive(!DB::User().AdFree() && gifts.UnlockNoAdsLv() < DB::User().GetCurrentLevel() &&
                                    Service<shell::StorePort>().IsInitialized() && gifts.HasNoAdsOffer());
}

void GamePlayLayer::UpdateTime() { nodes_.timerText->SetText(ClockText(GameManager::Instance().Timer())); }

void GamePlayLayer::OnComboChanged() {
  const Game* game = RunningGame();
  if (!game) return;
  comboBar_.OnComboChanged(*game);
  // The position was stored by UpdateProductCount, so the word lands on the newest triple only
  // when that handler has run before this one.
  if (nodes_.comboWordCreate) nodes_.comboWordCreate->ShowComboWord(game->ComboCount(), productDestroyPosition_);
}

// Handles one destroyed triple. The middle product's view must still exist here, as its position
// is kept for the combo word.
void GamePlayLayer::UpdateProductCount(puzzle::Product* middle, bool usingHint) {
  const Game* game = RunningGame();
  if (!game) return;
  nodes_.gameStageProgress->UpdateProductProgress(*game, true);
  // Counts outside the six sounds use the nearest: 0 plays "combo1" and 9 plays "combo6".
  shell::AudioMgr::I().PlaySound(Format("combo{0}", std::clamp(game->ComboCount(), 1, kComboSounds)));
  Service<VibrationPort>().Impact();
  productDestroyPosition_ = SceneToLayer(ProductView::GetProductView(middle)->WorldPosition());
  Service<LevelAnalyticsPort>().Good_Eliminate(usingHint);
  Service<AdsPort>().ShowInGameInterstitial(nullptr, usingHint);
}

void GamePlayLayer::Stop() {
  // A finger that was on the button before a dialog opened still clicks it.
  const GameManager& manager = GameManager::Instance();
  if (manager.Playing() && !manager.Pausing()) shell::SceneMgr::AddTopNode("Prefabs/UI/PauseDialog");
}

}  // namespace play
