#pragma once
// The gift editors: the condition counters, and the offers of the current price tier.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "console/gm_user_label_scroll.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/widgets/m_button.h"
#include "store/gifts/gift_data.h"
#include "store/gifts/reward_item.h"

namespace console {

class GMGiftPopConditionItem final : public GMLabelRow {
 public:
  engine::Handle<engine::SceneObject> _root;

  void InitData(const std::string& key, const std::string& value,
                std::function<void(const std::string& key, const std::string& value)> changeAction);
};

class GMGiftPopConditionScroll final : public engine::Component {
 public:
  using ItemTemplate = std::function<GMGiftPopConditionItem*(engine::SceneObject& content)>;

  ItemTemplate item;
  engine::Handle<shell::MButton> _allChangeButton, _refreshDailyButton;
  engine::Handle<engine::SceneObject> _content;
  std::vector<std::function<void()>> _changepopConditionAction;

  void SetUserLabel(const std::string& key, const std::string& value);
  void OnAllChangeButtonClick(shell::MButton* = nullptr);
  // Zeroes the daily counters, even when they were zeroed today, and shows the rows again.
  void OnClickRefreshDailyDataButton(shell::MButton* = nullptr);
  void DestroyAllItem();

  void OnStarted() override;

 private:
  engine::Routine CreateItems();
  engine::RoutineHandle creating_;
};

// One cell of a gift's contents, drawn as the gift dialog's cells are.
struct GMGiftRewardItem {
  engine::Handle<engine::SceneObject> Root;
  engine::Handle<store::RewardItem> Cell;

  void Init(int propId, int value);
};

class GMGiftItem final : public engine::Component {
 public:
  static constexpr std::size_t kRewardCells = 4;

  engine::Handle<engine::SceneObject> _root;
  engine::Handle<engine::Text> _name, _productId, _giftId, _storeid, _priceTex;
  std::array<GMGiftRewardItem, kRewardCells> _rewardItems;
  engine::Handle<shell::MButton> _buyButton, _showDialogButton;

  void Init(const store::GiftData& data);
  // Buys through the billing stand-in behind the waiting screen.
  void OnClickBuyButton(shell::MButton* = nullptr);
  // Shows the gift's own dialog.
  void OnClickShowDialogButton(shell::MButton* = nullptr);
  const store::GiftData& Data() const { return _data; }

  void OnStarted() override;

 private:
  store::GiftData _data;
};

class GMGiftScroll final : public engine::Component {
 public:
  using ItemTemplate = std::function<GMGiftItem*(engine::SceneObject& content)>;

  ItemTemplate item;
  engine::Handle<engine::SceneObject> _content;
  engine::Handle<engine::InputField> _stallInputField;
  engine::Handle<shell::MButton> _modifyGiftStallButton;

  // Moves to the typed tier (within the tier limits) and lists its offers.
  void OnClickModifyGiftStall(shell::MButton* = nullptr);
  void DestroyAllItem();

  void OnStarted() override;

 private:
  void OnStallEdited(const std::string& text) { _stallValueString = text; }
  engine::Routine CreateItems();

  std::string _stallValueString;
  engine::RoutineHandle creating_;
};

}  // namespace console
