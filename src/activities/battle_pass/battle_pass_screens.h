#pragma once
// The battle pass's screens: the home button, the pass dialog with its tier list, the tip bubble, the buy box,
// the instructions box, the victory banner and level-up title, and the store's pass item.
#include <functional>
#include <string>
#include <type_traits>

#include "activities/battle_pass/battle_pass_manager.h"
#include "activities/common/battle_pass_reward_item.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "foundation/events/event_subscriber.h"
#include "shell/ui/dialog_base.h"
#include "shell/ui/popup_content.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "shell/widgets/fill_number.h"
#include "shell/widgets/m_button.h"

namespace activities {

// Shows or hides a part that may be missing from its template.
template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
  if (!part) return;
  if constexpr (std::is_same_v<T, engine::SceneObject>)
    part->SetActive(shown);
  else
    part->Object().SetActive(shown);
}

// Draws a node above the guide's mask, or puts it back.
void RaiseAboveGuideMask(engine::SceneObject* node, bool raise);
// Shows the guide's hand over everything, the rows and what the guide raised included, or hides it.
void ShowGuideHand(const engine::Handle<engine::SceneObject>& hand, bool shown);
// "Language371" of days and hours from a day on, else "{0:00}:{1:00}:{2:00}".
void WritePassCountdown(engine::Text* text, int64_t seconds);

class BattlePassActivityEntrance final : public engine::Component {
 public:
  struct Parts {
    engine::Handle<shell::MButton> button;
    engine::Handle<engine::Text> time;
    engine::Handle<engine::SceneObject> timeNode, finished, redDot, guide, arrow;
  };
  explicit BattlePassActivityEntrance(Parts parts) : parts_(std::move(parts)) {}

  // Whether it shows.
  bool UpdateInfo();
  void StartBattlePassGuid();
  void CloseGuid();
  void ClickEntrance();
  double SecondsLeft() const { return secondsLeft_ - frameTimer_; }
  void RedrawTime() { shownSecond_ = -1; }
  // The guide's mask, its hand and the entrance raised over the home screen.
  bool GuideShown() const { return guideShown_; }

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void ShowGuide(bool shown);

  Parts parts_;
  bool guideShown_ = false;
  foundation::EventSubscriber events_;
  double secondsLeft_ = 0, frameTimer_ = 0;
  int shownSecond_ = -1;
};

// Row heights of the tier list by row type.
inline constexpr float kPassTitleHeight = 150, kPassRowHeight = 170, kPassBottomHeight = 190;

class BattlePassItemInBoard : public engine::Component {
 public:
  BattlePassManager::BattlePassScrollType infoType = BattlePassManager::BattlePassScrollType::Item;
  float height = -1;
  BattlePassManager::BattlePassListInfo BoardListInfo;
  virtual void Init(const BattlePassManager::BattlePassListInfo& info) { BoardListInfo = info; }
};

class BattlePassTitleItem final : public BattlePassItemInBoard {
 public:
  explicit BattlePassTitleItem(shell::MButton* cost) : cost_(cost) {}
  void OnCreated() override;
  void ClickCostTitle();

 private:
  engine::Handle<shell::MButton> cost_;
};

class BattlePassItem final : public BattlePassItemInBoard {
 public:
  struct Side {
    engine::Handle<engine::SceneObject> place, claimed;
    engine::Handle<shell::MButton> claim, tap;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::SkeletonFigure> box;
    engine::Handle<engine::SceneObject> guideMark;
  };
  struct Parts {
    Side free, paid;
    engine::Handle<engine::SceneObject> passFigure;  // the pass itself on the Level 0 row's paid side
    engine::Handle<engine::SkeletonFigure> paidLock, line, star;
    engine::Handle<engine::Image> barTop, barMiddle, lockIcon;
    engine::Handle<engine::Text> level;
    engine::Handle<shell::MButton> lockButton;
  };
  explicit BattlePassItem(Parts parts) : parts_(std::move(parts)) {}

  int Level = 0, Condition = 0;
  data::IntMap FreeReward, CostReward;
  std::string FreeBox, CostBox;
  bool isUnLock = false;

  void Init(const BattlePassManager::BattlePassListInfo& info) override;
  void GetNormalReward();
  void GetCostReward();
  void ClickNormalButton();
  void ClickCostButton();
  void CheckIsLock();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void SetBaseInfo();
  void SetProgress();
  void SetFreeSide();
  void SetPaidLock();
  void SetPaidSide();
  void SetLockLine(bool levelUp);
  void ShowSideReward(Side& side, const data::IntMap& reward, const std::string& box, bool claimed);
  void OpenRewardView(bool free);
  void GetReward(bool free);
  void OnGuideUpdate();
  void OnBought();

  Parts parts_;
  foundation::EventSubscriber events_;
  int delayedId_ = 0;
};

class BattlePassButtomItem final : public BattlePassItemInBoard {
 public:
  BattlePassButtomItem(engine::SceneObject* lock, shell::MButton* get) : lock_(lock), get_(get) {}
  void Init(const BattlePassManager::BattlePassListInfo& info) override;
  void OnCreated() override;

 private:
  engine::Handle<engine::SceneObject> lock_;
  engine::Handle<shell::MButton> get_;
};

// The tier list: rows from three templates by type.
class BattlePassScrollView final : public engine::Component {
 public:
  using Builder = std::function<BattlePassItemInBoard*(engine::SceneObject& parent)>;
  struct Templates {
    Builder battlePassItem, titleItem, ButtomItem;
  };
  BattlePassScrollView(engine::RecyclingList* list, Templates templates)
      : list_(list), templates_(std::move(templates)) {}

  void OnStarted() override;
  void Reset();
  engine::RecyclingList* List() const { return list_.Get(); }
  void SmoothScrollTo(int index, float seconds, std::function<void()> done = {});
  void JumpTo(int index);

 private:
  engine::Handle<engine::RecyclingList> list_;
  Templates templates_;
};

class BattlePassDialog final : public shell::PopupContent {
 public:
  struct Parts {
    engine::Handle<BattlePassScrollView> list;
    engine::Handle<engine::Text> level, keys, countdown;
    engine::Handle<engine::Image> bar;
    engine::Handle<engine::SceneObject> countdownNode, blocker, guideBackground, guide, progressArea;
    engine::Handle<shell::MButton> buy, instructions, close;
    engine::Handle<shell::FillNumber> fill;
  };
  explicit BattlePassDialog(Parts parts) : parts_(std::move(parts)) {}

  void OpenInstructionBox();
  void BuyBattlePass();
  void ClickClose();

  void OnCreated() override;
  void OnStarted() override;
  void OnShown() override;
  void OnFrame() override;
  void OnClose() override;
  void OnDestroyed() override;

 private:
  void ShowBuyAndCountdown();
  void DrawValue(float value);
  void EndFill();
  void OnGuideUpdate();

  Parts parts_;
  foundation::EventSubscriber events_;
  double secondsLeft_ = 0, frameTimer_ = 0;
  int nextLevel_ = 0, nextCondition_ = 0, upLevel_ = 0, upCondition_ = 0;
  bool hasNext_ = false;
};

class BattlePassGuidInDialog final : public engine::Component {
 public:
  void OnStarted() override;
  void OnCreated() override;

 private:
  foundation::EventSubscriber events_;
};

class BattlePassGuideBox final : public shell::DialogBase {
 public:
  using DialogBase::DialogBase;
  void OnStarted() override { _Open(); }
  void OnDestroyed() override;
};

class BattlePassActivityRewardTip final : public shell::DialogBase {
 public:
  BattlePassActivityRewardTip(engine::SceneObject* bubble, engine::SceneObject* word, engine::Text* wordText,
                              engine::SceneObject* rewards, engine::SceneObject* rewardTemplate)
      : DialogBase(nullptr, 0), bubble_(bubble), word_(word), wordText_(wordText), rewards_(rewards),
        template_(rewardTemplate) {}
  static BattlePassActivityRewardTip* Open();
  void ShowWord(const engine::SceneObject& target, const std::string& key);
  void ShowReward(const engine::SceneObject& target, const data::IntMap& rewards);
  void OnCreated() override;
  const std::string& Key() const { return key_; }

 private:
  void PlaceBelow(const engine::SceneObject& target);

  engine::Handle<engine::SceneObject> bubble_, word_;
  engine::Handle<engine::Text> wordText_;
  engine::Handle<engine::SceneObject> rewards_, template_;
  std::string key_;
};

// One reward of the tip bubble, below `parent`.
BattlePassRewardItem* BuildPassRewardItem(engine::SceneObject& parent);

class BuyBattlePassBox final : public shell::DialogBase {
 public:
  BuyBattlePassBox(engine::SceneObject* panel, engine::Text* price, shell::MButton* buy)
      : DialogBase(panel), price_(price), buy_(buy) {}
  void Buy();
  void OnCreated() override;
  void OnStarted() override;

 private:
  engine::Handle<engine::Text> price_;
  engine::Handle<shell::MButton> buy_;
  int storeId_ = 0;
};

class BattlePassActivaceBannerInfo final : public engine::Component {
 public:
  explicit BattlePassActivaceBannerInfo(shell::MButton* buy) : buy_(buy) {}
  void ActivaceBattlePass();
  void OnCreated() override;

 private:
  // The buy button's caption: the pass's price, once the store has it.
  void ShowPrice();

  engine::Handle<shell::MButton> buy_;
  foundation::EventSubscriber events_;
};

class BattlePassActivaceBanner final : public engine::Component {
 public:
  void OnCreated() override;
  void OnDestroyed() override;
};

class BattlepassItemInVictory final : public engine::Component {
 public:
  BattlepassItemInVictory(engine::SkeletonFigure* figure, shell::MButton* button) : figure_(figure), button_(button) {}
  void Show();
  shell::MButton* Button() const { return button_.Get(); }

 private:
  engine::Handle<engine::SkeletonFigure> figure_;
  engine::Handle<shell::MButton> button_;
};

// On the store's pass item: hides that item once the issue has ended.
class BattlePassStoreItem final : public engine::Component {
 public:
  void OnFrame() override;
};

// Runs `bought` after each delivered purchase of the pass, until the owner leaves the dispatcher.
void OnPassBought(const void* owner, std::function<void()> bought);

// Waits for the pass purchase: the waiting dialog, then the store's answer.
bool BuyBattlePass(const std::string& place);

BattlePassActivityEntrance* BuildBattlePassEntrance(engine::SceneObject& slot);
BattlePassActivaceBanner* PlaceBattlePassBanner(engine::SceneObject& slot);
BattlepassItemInVictory* PlaceBattlePassLevelUp(engine::SceneObject& slot);
// Puts the pass's item into the store's "StoreBattlePassPropGift" node.
BattlePassStoreItem* PlaceBattlePassStoreItem(engine::SceneObject& storeItem);
void RegisterBattlePassTemplates();

}  // namespace activities
