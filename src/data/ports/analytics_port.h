#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/prop_id.h"
#include "foundation/events/event.h"

namespace data {

// Where analytics events go. By default, nowhere.
class AnalyticsPort {
 public:
  using Value = std::variant<int, int64_t, float, bool, std::string>;
  using Properties = std::vector<std::pair<std::string, Value>>;

  virtual ~AnalyticsPort() = default;

  // `sendFireBase` false keeps the event to the main analytics service.
  virtual void Track(const std::string& /*name*/, const Properties& /*properties*/, bool /*sendFireBase*/ = true) {}
  virtual void UserSet(const Properties& /*properties*/) {}
  // Starts timing the event of that name.
  virtual void TimeEvent(const std::string& /*name*/) {}
  // A stage was cleared; `isAll` when it was the level's last.
  virtual void Level_Victory_Middle(bool /*isAll*/) {}
  // A hint was spent; `total` counts the player's hint spends.
  virtual void FB_Adjust_Hint(int /*total*/) {}
};

// Raised by the bag, before it stores a change that names its source.
struct TrackUpdateItemEvent : foundation::EventBase<PropID, int, int, std::string, std::string> {
  PropID propID() const { return Field1(); }
  int oldCount() const { return Field2(); }
  int nowCOunt() const { return Field3(); }
  const std::string& splace() const { return Field4(); }
  const std::string& dillId() const { return Field5(); }
};

}  // namespace data
