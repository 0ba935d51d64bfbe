#pragma once
// Chooses the pop-up gift offer at a trigger position, keeps the player's price tier moving with purchases and idle
// time, keeps the short list of cash offers shown with a countdown on the home screen, counts the actions that gift
// conditions test and grants delivered gifts. Every stored or compared time is on the device's local clock.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/labels/label_filters.h"
#include "data/prop_id.h"
#include "foundation/events/event.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/singletons/singleton.h"
#include "store/gifts/gift_data.h"
#include "store/gifts/gift_label_getters.h"
#include "store/gifts/gift_tables.h"
#include "store/gifts/gift_user_labels.h"


namespace store {

class GiftManager : public foundation::Singleton<GiftManager>, public foundation::IEventSender {
 public:
  // An offer popped by a trigger position has opened.
  struct GiftAutoPopEvent : foundation::EventBase<GiftData> {
    const GiftData& Data() const { return Field1(); }
  };
  // A gift's items were granted and their rewards dialog closed.
  struct GiftPurchaseSuccessEvent : foundation::EventBase<const StoreInfo*> {
    const StoreInfo& Config() const { return *Field1(); }
  };
  struct GiftStallChangeEvent : foundation::EventBase<> {};

  static constexpr int MaxShowCountInMainScene = 2;

  GiftManager();

  const store::GiftConst& GiftConst() const { return giftConst_; }

  // After each configuration load.
  void Init();
  // When the configuration is cleared for a reload: nothing points into the old tables until Init.
  void Clear();
  // Before each level and at each home refresh: the tier's step down, the daily counters, the combination gifts.
  void RefreshData();

  // Whether an offer opened.
  bool TryAutoPopGift(GiftTriggerPosition position);
  // The callback runs once: when the offer's dialog closed, or at once when none opened.
  bool TryAutoPopGift(GiftTriggerPosition position, std::function<void()> callback);
  // The callback gets whether the offer was bought.
  bool TryAutoPopGift(GiftTriggerPosition position, std::function<void(bool)> callback);
  // Opens an offer without counting it; with no data the callback gets false.
  void PopGift(const std::optional<GiftData>& data, std::function<void(bool)> callback);

  std::vector<GiftData> GetGiftsInMainScene();
  std::vector<GiftData> GetFixedTypeGiftsData(GiftType type);

  void AddUseGoldCoinBuyPropCount(data::PropID type, int count);
  void AddAdBuyPropCount(data::PropID type, int count);
  void AddReviveCount(ReviveWay way, int count);
  void AddPassLevel(int count);
  void AddInterstitialPlayCount(int count);

  // Every delivered purchase of any catalogue entry.
  void OnPurchaseSuccess(const StoreInfo& config, bool isUserBuy, const std::string& dillId);
  // False, granting nothing, when the bag refused the gold.
  bool GoldCoinPurchaseSuccess(const GiftData& data);
  bool FreePurchaseSuccess(const GiftData& data);

  // The price text times `sale`, written with the text's own symbol and decimal mark.
  static std::string MoneyStrSale(const std::string& originMoney, float sale);
  static void MoneySplit(const std::string& originMoney, std::string& symbol, std::string& value,
                         bool& isSymbolOnLeft);

  int GetCurrentStall();
  void SetCurrentStall(int value);
  void UpStall(int buyCount);
  void DownStall();

  std::vector<GiftData> GetAllGiftsByStall();
  // Rows "a:b:giftId" joined by "|": each gift followed by its associated gifts.
  std::vector<GiftData> GetGiftIds(const std::string& idString);
  void ResetDailyPopConditionData(bool isForce);

  std::vector<const Gift*> GetGiftConfigs(GiftTriggerPosition position);
  bool IsMeetConditions(const Gift& gift);
  std::optional<GiftData> GetPopGift(GiftTriggerPosition position);
  bool AutoPopGift(GiftTriggerPosition position, std::function<void(bool)> callback);
  // False, with the callback told at once, when the dialog cannot open.
  bool CreateDialog(bool isAutoPop, const GiftData& data, std::function<void(bool)> callback);

  bool CheckGiftInValidTime(const Gift& gift);
  bool CheckHasRemainingBuyCount(const Gift& gift);
  bool CheckHasRemainingAutoPopCount(const Gift& gift);
  bool CheckGiftInCooling(const Gift& gift, int currentLevel);

  bool AddGiftToMainScene(const Gift& gift);
  void CheckGiftShowTimeEndInMainScene();
  void RemoveGiftFromMainScene(const Gift& gift);
  int64_t GetStartShowTimeInMainScene(const Gift& gift);

  void AddPopTime(const Gift& gift);
  void AddPopLevel(const Gift& gift);
  void AddAutoPopCount(const Gift& gift);
  void AddBuyCount(const Gift& gift);
  void PurchaseSuccess(const StoreInfo& config, const std::string& dillId);

  const StoreInfo* GetStoreInfo(int storeId);
  const Gift* GetGiftConfig(int id);
  std::vector<const Gift*> GetGiftConfig(GiftType type);
  std::optional<GiftData> GetGiftDataById(int id);
  const GiftStalls* GetGiftStallConfig();
  std::vector<int> GetGiftIdsByStall(int stall);
  std::vector<GiftData> GetGiftsByStall(int stall);

  // Pop conditions.
  void AddPopConditionGroups();
  void AddPropConditionFilters();
  void InitPropCondition();
  bool CheckMeetPopConditions(const Gift& giftConfig);
  bool CheckMatch(const Gift& giftConfig, const std::vector<std::string>& required,
                  const std::vector<std::string>& excluded);
  void RefreshPropConditionLabels(const Gift& giftConfig, const std::string& label);
  const GiftLabelGetter* GetMethodInfo(const std::string& label);
  const GiftPopConditionGroup* GetGiftPopConditionGroupConfig(const std::string& ruleName);
  const GiftUserLabels& Labels() const { return labels_; }

  // The tier bounds as used: a minimum below 1 reads 1, one above the maximum reads the maximum.
  int StallsMin() const;
  int StallsMax() const;

 private:
  // The entry that sells the gift: none without one, or when the entry carries another gift.
  const StoreInfo* EntryOf(const Gift& gift);
  const Gift* ChoosePopGift(GiftTriggerPosition position);
  GiftData PoppedData(const Gift& gift);
  void OnAddConsumePropCount(data::PropID type, int changeValue);
  void Register();

  store::GiftConst giftConst_;
  std::map<int, const Gift*> giftConfigs_;
  std::map<int, std::vector<int>> giftStallsData_;
  std::vector<int64_t> downStallTimes_;
  GiftUserLabels labels_;
  std::map<std::string, const GiftLabelGetter*> methodInfos_;
  std::map<std::string, std::unique_ptr<data::IUserLabelFilter>> filters_;
  std::map<std::string, const GiftPopConditionGroup*> groups_;
  // Between a clear and the next Init no row is known, and none has gone.
  bool loaded_ = false;
  bool isRegisterPurchase_ = false;
  foundation::EventSubscriber subscriber_;
};

}  // namespace store
