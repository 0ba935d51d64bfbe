#pragma once
// The local game service that the team and ranking screens fill their lists from, started once for every setting
// and filled with other players at the most the service takes: names of 32 characters, chats of 200, teams
// named with 20 and described with 100, a full team, and star counts of seven digits over several pages.
#include <cstdint>
#include <string>
#include <vector>

#include "layout/player_at_limits.h"
#include "support/game_service.h"
#include "support/headless_engine.h"

namespace layout {

class ServiceRows {
 public:
  // The team that the player joins; every listed team's name holds the search word.
  static constexpr const char* kTeamName = kLongestTeamName;
  static constexpr const char* kSearchWord = "Shelf";
  // As long as a chat can be.
  static constexpr const char* kLongestChat =
      "Who else is stuck on level 4217? The top shelves keep filling with melons and I have no freezes left. Send "
      "energy if you can, I help everyone back within the hour. What a weekend league, Wolfgang!!!!!";

  // Started and filled at the first call.
  static ServiceRows& Shared();

  // Points the game that is starting at the service, whose clock starts again at the sweep's time.
  void Connect();
  // Sets the service's clock to where the game counts it: on from its last look at the service, in game time.
  void FollowClock(int64_t utcSeconds);
  // What a player who has just joined finds new: a member leaves and comes back, another asks for energy and is
  // helped part of the way, another chats.
  void StirTheTeam();
  // Teammates help the player's energy request, each one sending an energy gift.
  void HelpTheRequestOf(const std::string& userId);
  // A name for a team that the player founds, as long as a name can be and new each time.
  std::string NewTeamName();
  // That many new players ask to join the team.
  void AskToJoin(const std::string& teamId, int players);

 private:
  using Player = testing_support::GameService::Player;

  ServiceRows();
  // Where the service's clock stands against the layout check's Friday noon.
  void SetClock(int64_t secondsBeforeTheSweep);
  int64_t ServiceNow() const;

  Player NewPlayer(int number);
  nlohmann::json Post(const Player& player, const std::string& path, const nlohmann::json& body) const;
  std::string FoundTeam(const Player& founder, const char* name, const char* type, int requiredLevel);
  void Join(const Player& player, const std::string& teamId) const;
  void Ask(const Player& player) const;
  void Chat(const Player& player) const;  // as long as a chat can be
  // What the maker's service posts on the board when a member buys the battle pass; this service has no call for it,
  // so it is written into its database.
  void PostPassPurchase(int member) const;  // of the members_
  // The newest energy request of that player on the team's board.
  std::string RequestOf(const std::string& userId) const;
  void Help(const std::vector<Player>& helpers, const std::string& guid) const;
  void UploadRank(const Player& player, int number) const;

  testing_support::TempDir dir_;
  testing_support::GameService service_;
  int64_t offset_ = 0;
  std::vector<Player> members_;  // of the team the player joins; the first leads
  std::string teamId_;
  int stirs_ = 0;
  int foundings_ = 0;
  int applicants_ = 0;
};

}  // namespace layout
