#pragma once
#include <string>
#include <vector>

#include "store/gifts/gift_tables.h"
#include "store/tables/store_tables.h"

namespace validatedata {

// The packs that the attribution services hear of by name: each store id of that table prices a catalogue entry
// of the kind its name says (a beginners' gift, ad removal, a bundle, the hint pack, the pig bank).
std::vector<std::string> CheckNamedPacks(const store::StoresConfig& stores, const store::DirectPurchaseConfig& directs,
                                         const store::GiftConfig& gifts);
std::vector<std::string> CheckShippedNamedPacks();

}  // namespace validatedata
