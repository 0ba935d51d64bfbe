/*
 * Keeps the list of store indexes free of duplicates: adding 5 twice leaves a single 5 in it.
 */
#include "data/records/gift_stalls.h"

#include <algorithm>

namespace data {

void GiftStalls::AddRecordStoreIndex(int storeIndex) {
  if (!IsRecordStoreIndex(storeIndex)) RecordStoreIndexData().Add(storeIndex);
}

bool GiftStalls::IsRecordStoreIndex(int storeIndex) const {
  return std::ranges::count(RecordStoreIndexData(), storeIndex) > 0;
}

}  // namespace data
