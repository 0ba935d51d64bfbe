#pragma once
// Energy gifts being collected. The service deletes a gift as it hands it over, so the gift is noted in the save
// before its request goes out and its energy is added in the commit that drops the note: a game that ends in
// between leaves the note, and the next gift list settles it (a gift the service no longer holds was handed over
// and its energy is added then; one it still holds was not).
#include <string>

#include "foundation/http/server_data_root.h"
#include "online/team/team_records.h"

namespace online::EnergyGiftReceipts {

// The key under which the home screen and the energy-gift page ask for the gift list.
inline constexpr const char* kGiftListKey = "GetEnergyLayer_GetEnergy";

// Before the request for the gift goes out.
void Begin(const std::string& guid);
// The service handed the gift over: adds its energy (no counter update) unless a gift list already did. True when
// it added it.
bool Collected(const std::string& guid);
// The request was refused or got no answer: the next gift list settles its note.
void Unanswered(const std::string& guid);
// Settles the notes of requests no longer in flight against the gifts the service holds.
void Settle(const TradeUnion::EnergysInfo* gifts);
// Settles at every gift list that the service gives.
void Install();

}  // namespace online::EnergyGiftReceipts
