#pragma once
// The endless treasure's dialog, a row of six cards of which only the front one is taken, and its home entrance.
#include <functional>
#include <vector>

#include "activities/endless_treasure/endless_treasure_config.h"
#include "activities/common/countdown_text.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace activities {

class EndlessTreasureItem final : public engine::Component {
 public:
  struct Parts {
    engine::Handle<engine::SceneObject> lockBg, unlockBg, lockFigure, box, rewards;
    engine::Handle<shell::MButton> buy, boxButton;
    engine::Handle<engine::Text> price;
  };
  explicit EndlessTreasureItem(Parts parts) : parts_(std::move(parts)) {}

  void SetEndlessTreasureInfo(bool isLock, const EndlessTreasureInfo* info);
  void RefreshLockUI(bool isLock, bool isInit);
  const EndlessTreasureInfo* Info() const { return info_; }
  bool IsLock() const { return isLock_; }
  void OnBuyButtonClick(shell::MButton* button = nullptr);
  void OnBoxButtonClick(shell::MButton* button = nullptr);
  void OnCreated() override;

 private:
  Parts parts_;
  const EndlessTreasureInfo* info_ = nullptr;
  bool isLock_ = true;
};

class EndlessTreasureDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "EndlessTreasureDialog";
  static constexpr float kItemMoveTime = 0.3f, kItemDestroyTime = 0.5f;
  static constexpr int kShowCount = 6;
  struct Parts {
    engine::Handle<engine::Text> time;
    engine::Handle<engine::SceneObject> itemsParent;
    std::vector<glm::vec3> places;  // front first
    engine::Handle<shell::MButton> close;
  };

  static EndlessTreasureDialog* Create();

  EndlessTreasureDialog(engine::SceneObject* panel, Parts parts) : DialogBase(panel), parts_(std::move(parts)) {}
  const std::vector<engine::Handle<EndlessTreasureItem>>& Items() const { return items_; }
  int CurrentStep() const { return currentStep_; }

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnClose() override;
  void OnDestroyed() override;

 private:
  EndlessTreasureItem* MakeCard(const EndlessTreasureInfo* info, std::size_t place, bool isLock);
  void OnUnlockEndlessTreasure(int rowId);
  void MoveUp(int rowId);

  Parts parts_;
  std::vector<engine::Handle<EndlessTreasureItem>> items_;
  int currentStep_ = 1;
  SecondsCountdown countdown_;
  int moveTimer_ = 0, createTimer_ = 0;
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
