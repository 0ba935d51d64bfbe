#pragma once
// Founding a team costs gold once the service has made the team. From the moment the request leaves until the
// game knows what became of it, the cost is owed in the player's records: a game killed in between settles at its
// next start, so the team is paid for once, never twice and never not at all.
#include <string>

namespace online::TradeUnion {
struct TeamInfo;
}

namespace online::team {

// Before the request.
void OweCreation(const std::string& teamName, int cost);
bool CreationOwed();
// The service made the team: what is owed is paid.
void PayCreation(const std::string& teamId);
// With the player's team as the service reports it (null for none): pays when it is the team being founded (one made
// since the debt was saved, whatever its name is now), else forgets. Nothing while the request is on its way, nor
// when nothing is owed.
void SettleCreation(const TradeUnion::TeamInfo* team);
// When something is owed, asks the service for the player's team and settles with the answer.
void SettleOwedCreation();

}  // namespace online::team
