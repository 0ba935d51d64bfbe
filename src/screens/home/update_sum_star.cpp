/*
 * Rewrites the star label from the bag whenever either of two events fires, from creation until
 * destruction.
 */
#include "screens/home/update_sum_star.h"

#include "data/db.h"
#include "data/records/bag.h"
#include "foundation/events/dispatcher_mgr.h"

namespace screens {

using foundation::DispatcherMgr;

void UpdateSumStar::OnCreated() {
  for (const char* key : {"Update_SumStar", "Update_Account"}) DispatcherMgr::On(key, this, &UpdateSumStar::UpdateCount);
}

// The keys must match those in OnCreated; one left out would stay subscribed for a destroyed
// component.
void UpdateSumStar::OnDestroyed() {
  for (const char* key : {"Update_SumStar", "Update_Account"}) DispatcherMgr::Off(key, this, &UpdateSumStar::UpdateCount);
}

void UpdateSumStar::UpdateCount() {
  // The label is optional, as the constructor defaults it to null; an event then changes nothing.
  if (engine::Text* text = ttNum_.Get()) text->SetText(std::to_string(data::DB::Bag().GetProp(data::PropID::Star)));
}

}  // namespace screens
