#pragma once

namespace data {

class OnlineRecords;

// Merges the save of a guest who has progress on both sides into the device's records, field by field.
void MergeGuest(const OnlineRecords& online);

}  // namespace data
