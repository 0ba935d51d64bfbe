#pragma once
// Teams, their members, join applications, boards and energy gifts. Every operation is one transaction,
// done for the player `actor`; ids in a request only name what is acted on. Replies are envelopes. Entries
// name their players as the players' saves do, never as a request says, and every text read back is cut to
// its limit.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace server {

class Database;

class Teams {
 public:
  struct Settings {
    int teamSize = 30;
  };
  // What CreateTeam and UpdateTeam set.
  struct TeamFields {
    std::string name, badge, description, type;
    int64_t requiredLevel = 0;
  };
  // The lowest level first (1) or the highest (-1).
  using LevelOrder = int;

  // Needs the tables of Accounts and Saves.
  Teams(Database& database, Settings settings);

  nlohmann::json GetMyTeam(const std::string& actor);
  // With room first; `name` filters by an ASCII-case-insensitive part of the name.
  nlohmann::json GetTeams(const std::string& actor, const std::string& name);
  nlohmann::json CreateTeam(const std::string& actor, const TeamFields& fields, int64_t now);
  nlohmann::json UpdateTeam(const std::string& actor, const TeamFields& fields);
  nlohmann::json JoinTeam(const std::string& actor, const std::string& teamId, int64_t now);
  nlohmann::json LeaveTeam(const std::string& actor, LevelOrder order, int64_t now);
  nlohmann::json KickTeam(const std::string& actor, const std::string& userId, LevelOrder order, int64_t now);
  nlohmann::json GetJoinTeamApplies(const std::string& actor);
  nlohmann::json AgreeJoinTeamApply(const std::string& actor, const std::string& guid, int64_t now);
  nlohmann::json RejectJoinTeamApply(const std::string& actor, const std::string& guid);
  nlohmann::json GetBoards(const std::string& actor);
  nlohmann::json Chat(const std::string& actor, const std::string& content, int64_t now);
  nlohmann::json AskLive(const std::string& actor, int64_t now);
  nlohmann::json Help(const std::string& actor, const std::string& guid, int64_t now);
  nlohmann::json GetLastRequestingLift(const std::string& actor, int64_t now);
  nlohmann::json AddTeamBoardReceiver(const std::string& actor, const std::string& guid);
  nlohmann::json GetLives(const std::string& actor);
  nlohmann::json ReceiveLive(const std::string& actor, const std::vector<std::string>& guids);
  // The members of a team as the member query projects them, at most `limit`.
  nlohmann::json Members(const std::string& teamId, LevelOrder order, int limit);

 private:
  Database& database_;
  Settings settings_;
};

}  // namespace server
