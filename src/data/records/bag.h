#pragma once
#include <set>
#include <string>

#include "data/prop_id.h"
#include "data/store/record_macros.h"
#include "foundation/events/event.h"

namespace data {

#define DATA_BAG_FIELDS(F)                                                                                  \
  F(VALUE, CountByName, prop, Prop, InitialProps(), None, Remote) /* one local key per entry */             \
  F(MAP, CountByName, useNum, UseNum, {}, None, Local)            /* spends in this attempt */              \
  F(VALUE, std::string, energyGainTime, EnergyGainTime, "", Save, Remote)                                   \
  F(VALUE, std::string, energyUnlimitedTime, EnergyUnlimitedTime, "", Save, Remote)                         \
  F(TIME, int64_t, energyRecoverCDStartUTCTime, EnergyRecoverCDStartUTCTime, NowUtcSeconds(), Save, Remote) \
  F(TIME, int64_t, energyUnlimitedUTCTime, EnergyUnlimitedUTCTime, 0, Save, Remote)                         \
  F(VALUE, bool, isGetNoviceProp, IsGetNoviceProp, false, Save, Remote)                                     \
  F(MAP, CountByName, useNumTotal, UseNumTotal, {}, Save, Remote) /* spends ever */

DATA_DECLARE_ACCESSOR(IBag, DATA_BAG_FIELDS);

// The count of every currency and prop, and the energy clocks.
class Bag final : public IBag, public foundation::IEventSender {
 public:
  // Raised before a change is stored.
  struct ModifyPropCountEvent : foundation::EventBase<PropID, int> {
    PropID Type() const { return Field1(); }
    // As asked for, before the energy cap.
    int ChangeValue() const { return Field2(); }
  };

  int GetProp(PropID id) const;
  int GetUseNum(PropID id) const;
  int GetUseNumTotal(PropID id) const;

  // Grants or spends and returns the count before. `place` tags the source for analytics, `update`
  // sends "Update<prop>" (old, new), `dillId` names a purchase. A spend of more than is held is
  // refused and logged (see CanModify); only energy may go below 0.
  int Modify(PropID id, int count, const std::string& place, bool update = true, const std::string& dillId = "");
  int Modify(PropID id, int count, const std::string& place, const std::string& dillId);
  int Modify(PropID id, int count, const std::string& place, const char* dillId);
  // Capped at cf_const's maxEnergyUpperLimit.
  int ModifyEnergy(int count, const std::string& place, bool update = true, const std::string& dillId = "");
  // Whether Modify would accept that change.
  bool CanModify(PropID id, int count) const;

  using IBag::SetProp;
  // Stores a count by the prop's name, with no event or message.
  void SetProp(const std::string& key, int value);

  // Announces raw -> raw + count to the screens without touching the bag; returns raw + count.
  int ModifyShow(PropID id, int raw, int count) const;
  // Announces the current count again.
  void ModifyShow(PropID id) const;

  // "59m", "1h", "2h 5m"; empty for no time.
  static std::string FormatEnergyUnlimitText(int minutes);

 protected:
  void ReadLocalData() override;
  void WriteLocalData() override;
  void DelLocalData() override;

 private:
  int CountAfter(PropID id, int count) const;
  bool Refuse(PropID id, int count, const std::string& place) const;
  void CountSpend(PropID id);
  CountByName StoredProps() const;
  std::set<std::string> ReadNames() const;
  void WriteNames(const CountByName& props);

  // The names of the counts in local storage, as last read or written.
  std::set<std::string> storedNames_;
};

}  // namespace data
