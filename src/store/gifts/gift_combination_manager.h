#pragma once
// The daily combination gifts: per price tier a novice list, a normal list and a loop list. Each new day the
// previous day's spending (gold, hints, freezes) picks the condition type; the day's combination gift is drawn at its
// first home pop and, once its time is over or it is bought, the day's loop gifts follow in their drawn order.
// Times are on the device's local clock; draws come from the engine's shared random source.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/events/event.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/singletons/singleton.h"
#include "foundation/time/date_time.h"
#include "store/gifts/gift_data.h"
#include "store/gifts/gift_tables.h"

namespace store {

class GiftCombinationManager : public foundation::Singleton<GiftCombinationManager>,
                               public foundation::IEventSender {
 public:
  // The PropID values of gold, hint and freeze.
  enum class ConditionType { GoldCoin = 0, Hint = 10, Freeze = 11, None = 1000 };

  struct GiftInfo {
    int Index = 0;
    int Type = 0;
    const Gift* Config = nullptr;
  };
  // A combination or loop gift popped by itself.
  struct GiftAutoPopEvent : foundation::EventBase<GiftData> {
    const GiftData& Data() const { return Field1(); }
  };
  // Condition type and its count, in order of first appearance.
  using Conditions = std::vector<std::pair<int, int>>;

  // After each configuration load: the lists of every tier; the first call also starts counting spending.
  void Init();
  // Rows "type:index:giftId" joined by "|"; `where` names the table cell in logs.
  static std::vector<GiftInfo> CreateGifts(const std::string& text, const std::string& where);
  void RefreshData();
  // One step of the home pop-up chain: `callback` runs at once when nothing pops, else when its dialog closes.
  void TryAutoPopGift(std::function<void()> callback);
  std::optional<GiftData> GetGiftsInMainScene();
  void PopGift(bool isAutoPop, const std::optional<GiftData>& data, std::function<void()> callback);
  void RemoveGift(const Gift& config);

  bool IsMeetConditions(const Gift& config);
  std::vector<GiftInfo> GetMeetConditionGifts(const std::vector<GiftInfo>& list);
  Conditions GetConditions(const std::vector<GiftInfo>& list) const;
  int GetConditionType(const Conditions& conditions) const;
  int GetTimesByConditionType(int type) const;
  static std::vector<int> GetMaxIndices(const std::vector<int>& values);
  bool SetCombinationGift();
  void SetCombinationLoopGiftOrder();
  void SetCombinationLoopGift();
  void CombinationLoopGiftMoveToNext();
  bool CheckValidCombinationLoopGiftOrderIndex() const;
  const GiftInfo* GetCombinationGiftInfo() const;
  const GiftInfo* GetCombinationLoopGiftInfo() const;
  bool CheckShowTimeEnd(const Gift& config) const;
  void CheckCombinationLoopGiftShowTimeEnd();
  std::optional<GiftData> GetGiftData(const Gift& config) const;
  // Local "yyyyMMddHHmmss"; empty, or a text that does not parse (logged), is now.
  static foundation::DateTime GetDateTime(const std::string& text, const char* key = "");

  // The lists of the tier used today.
  const std::vector<GiftInfo>& NoviceGifts() const { return ListOf(combinationNoviceGifts_); }
  const std::vector<GiftInfo>& CombinationGifts() const { return ListOf(combinationGifts_); }
  const std::vector<GiftInfo>& LoopGifts() const { return ListOf(dailyCombinationLoopGifts_); }

 private:
  const std::vector<GiftInfo>& ListOf(const std::map<int, std::vector<GiftInfo>>& lists) const;
  // The candidates of `list` whose type the conditions choose.
  std::vector<GiftInfo> OfChosenType(const std::vector<GiftInfo>& list) const;
  void OnModifyProp(int prop, int change);
  int64_t StartSeconds(const Gift& config) const;

  std::map<int, std::vector<GiftInfo>> combinationNoviceGifts_, combinationGifts_, dailyCombinationLoopGifts_;
  foundation::EventSubscriber subscriber_;
  bool isRegisteredEvent_ = false;
};

}  // namespace store
