#pragma once
// The endless treasure's dialog, a row of six cards of which only the front one is taken, and its home entrance.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "activities/endless_treasure/endless_treasure_config.h"
#include "activities/common/countdown_text.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace activities {

// One reward of a card: the prop's icon over its amount ("x40", or "60m" of unlimited energy).
class EndlessRewardItem final : public engine::Component {
 public:
  static constexpr float kWidth = 80, kHeight = 92;

  EndlessRewardItem(engine::Image* icon, engine::Text* value) : _icon(icon), _valueTex(value) {}
  // An empty cell under `parent`.
  static EndlessRewardItem* Build(shell::kit::Parent parent, std::string name, const shell::kit::Place& place);

  void Init(int pType, int va);
  std::string ValueText() const { return _valueTex ? _valueTex->GetText() : ""; }
  const engine::Image* Icon() const { return _icon.Get(); }

 private:
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Text> _valueTex;
};

class EndlessTreasureItem final : public engine::Component {
 public:
  // The price text of a free card.
  static constexpr const char* kFreeKey = "Language809";
  struct Parts {
    engine::Handle<engine::SceneObject> lockBg, unlockBg, box, rewards;
    // The lock plays "Unlock"; the box loops "idle" while locked and "tips" once it can be taken.
    engine::Handle<engine::SkeletonFigure> lockFigure, boxFigure;
    engine::Handle<shell::MButton> buy, boxButton;
    engine::Handle<engine::Text> price;
    // "Show" and "Hide".
    engine::Handle<engine::Animator> animator;
  };
  explicit EndlessTreasureItem(Parts parts) : parts_(std::move(parts)) {}

  void SetEndlessTreasureInfo(bool isLock, const EndlessTreasureInfo* info);
  void RefreshLockUI(bool isLock, bool isInit);
  void DoMove(glm::vec3 targetLocalPosition, float moveTime, float delayTime);
  void DoCreate();
  // Plays "Hide" and destroys the card after `moveTime`.
  void DoDestroy(float moveTime);
  // While the cards move, the front one waits.
  void SetTakeable(bool takeable) { takeable_ = takeable; }
  bool IsTakeable() const { return takeable_ && !isLock_; }
  const EndlessTreasureInfo* Info() const { return info_; }
  bool IsLock() const { return isLock_; }
  const std::vector<engine::Handle<EndlessRewardItem>>& RewardCells() const { return cells_; }
  void OnBuyButtonClick(shell::MButton* button = nullptr);
  void OnBoxButtonClick(shell::MButton* button = nullptr);
  void OnCreated() override;

 private:
  void FillRewards();

  Parts parts_;
  const EndlessTreasureInfo* info_ = nullptr;
  std::vector<engine::Handle<EndlessRewardItem>> cells_;
  bool isLock_ = true;
  bool takeable_ = true;
};

class EndlessTreasureDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "EndlessTreasureDialog";
  static constexpr float kItemMoveTime = 0.3f, kItemDestroyTime = 0.5f;
  static constexpr int kShowCount = 6;
  // After the rewards dialog closes: the moves begin, and the resting background comes back.
  static constexpr float kMoveDelay = 0.2f, kBackgroundBack = 2;
  struct Parts {
    engine::Handle<engine::Text> time;
    engine::Handle<engine::SceneObject> itemsParent;
    std::vector<glm::vec3> places;  // front first
    engine::Handle<shell::MButton> close;
    // 0 while the cards move after a take, 1 at rest.
    std::array<engine::SpritePtr, 2> bgSprites;
    engine::Handle<engine::Image> background;
  };

  static EndlessTreasureDialog* Create();

  EndlessTreasureDialog(engine::SceneObject* panel, Parts parts) : DialogBase(panel), parts_(std::move(parts)) {}
  const std::vector<engine::Handle<EndlessTreasureItem>>& Items() const { return items_; }
  int CurrentStep() const { return currentStep_; }
  // The background picture shown: 0 or 1.
  int BackgroundIndex() const;
  const std::vector<glm::vec3>& Places() const { return parts_.places; }

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnClose() override;
  void OnDestroyed() override;

 private:
  EndlessTreasureItem* MakeCard(const EndlessTreasureInfo* info, std::size_t place, bool isLock);
  void OnUnlockEndlessTreasure(int rowId);
  void OnRewardsClosed(int rowId);
  void MoveUp(int rowId);
  void SetBackground(int index);

  Parts parts_;
  std::vector<engine::Handle<EndlessTreasureItem>> items_;
  int currentStep_ = 1;
  SecondsCountdown countdown_;
  int moveTimer_ = 0, createTimer_ = 0, backgroundTimer_ = 0;
  bool closing_ = false;
};

class EndlessTreasureEntrance final : public engine::Component {
 public:
  EndlessTreasureEntrance(engine::Text* time, shell::MButton* button) : time_(time), button_(button) {}
  bool Init();
  // The home queue's step: once per window the dialog opens by itself.
  static void AutoEjectGuide();
  void OnClickButton(shell::MButton* button = nullptr);
  void OnCreated() override;
  void OnFrame() override;

 private:
  engine::Handle<engine::Text> time_;
  engine::Handle<shell::MButton> button_;
  SecondsCountdown seconds_;
};

EndlessTreasureEntrance* BuildTreasureEntrance(engine::SceneObject& slot);
void RegisterEndlessTreasureTemplates();

}  // namespace activities
