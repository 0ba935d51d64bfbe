/*
 * Holds the data of the team service's replies: teams, members, board entries, applications and
 * energy gifts. The structs have no logic beyond sorting board entries into kinds; the ReadRecord
 * overloads fill them and the screens read them. Field names double as wire names, and the initial
 * values are what remains when the service leaves a member out.
 */
#pragma once
// The team service's reply records, under their names on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/time/date_time.h"
#include "online/team/record_reader.h"

namespace online::TradeUnion {

using foundation::DateTime;

struct TeamInfo {
  std::string id;
  std::string name;
  DateTime created;
  std::string badge;  // "team-icon-1" .. "team-icon-68"
  std::string description;
  std::string type;  // "Open" or "Close"
  int requiredLevel = 0;
  int members = 0;
  int limit = 0;
};

// One entry of the ranking query: the user id, with the requested parts of the player's data below
// projection.
struct MemberInfo {
  struct Id {
    int timestamp = 0, machine = 0, pid = 0, increment = 0;
    DateTime creationTime;
  };
  struct User {
    int maxlv = 0;
    int sumStar = 0;
  };
  struct Account {
    std::string name;
    std::string photoUrl;
  };
  struct Team {
    std::string TeamId;
    int Helps = 0;
    bool IsLeader = false;
    DateTime LastActivated;
  };
  struct Projection {
    // A record in its own right, read member by member like the others, and not a text.
    Id _id;
    // The field has the same name as its type, so the type is written with MemberInfo:: to keep
    // the two apart.
    MemberInfo::User User;
    MemberInfo::Account Account;
    MemberInfo::Team Team;
  };

  std::string userId;
  Projection projection;
};

// Chat is also the kind for a text that GetInfoType does not know, so a new kind from the service
// shows up as a chat.
enum class BoardInfoType { Join = 0, Leave = 1, RequestingEnergy = 2, Chat = 3, BattlePass = 4 };

struct BoardsInfo {
  struct BoardInfo {
    std::string _t;
    std::string GUID;
    // Kept as the service's text; GetInfoType turns it into a kind on each call.
    std::string Type;
    std::string UserId;
    std::string UserName;
    std::vector<std::string> Receivers;
    std::optional<std::string> Extension;
    DateTime Created;
    std::string Content;
    int LifeReceived = 0;
    int LifeMax = 0;
    std::vector<std::string> LifeSenders;
    DateTime EndTime;

    // Exact texts; anything unknown is a chat.
    BoardInfoType GetInfoType() const;
  };

  std::optional<KeyedList<BoardInfo>> Boards;  // empty when the service sent no map
};

// A wrapper around one application; its GUID is what AgreeJoinTeamApply and RejectJoinTeamApply
// send back.
struct ApplyJoinTeamInfo {
  struct ApplyInfo {
    std::string GUID;
    std::string TeamId;
    std::string UserId;
    std::string UserName;
    DateTime Created;
  };
  ApplyInfo JoinTeamApply;
};

// The player's latest request for energy. Its names start in lower case, unlike those of
// BoardInfo, and the reader accepts either form.
struct ApplyEnergyInfo {
  std::string guid;
  std::string type;
  std::string userId;
  std::string userName;
  int lifeReceived = 0;
  int lifeMax = 0;
  std::vector<std::string> lifeSenders;
  DateTime created;
  DateTime endTime;
  // 10,000,000 ticks are one second and 36,000,000,000 are one hour. A 32-bit count would overflow
  // after about 214 seconds, hence the 64 bits.
  int64_t endTimeSpan = 0;  // ticks of 100 ns until asking is open again
  bool canHelp = false;
};

struct EnergysInfo {
  struct EnergyInfo {
    std::string GUID;
    std::string SendUserId;
    std::string SendUserName;
  };
  // Pairs of the map's key and the gift, in the order of the reply.
  KeyedList<EnergyInfo> Lives;
};

// RecordReader's templates find these overloads through the namespace of the record, so a new
// record type needs its ReadRecord in this same namespace.
void ReadRecord(const RecordReader& reader, TeamInfo& record);
void ReadRecord(const RecordReader& reader, MemberInfo::Id& record);
void ReadRecord(const RecordReader& reader, MemberInfo::User& record);
void ReadRecord(const RecordReader& reader, MemberInfo::Account& record);
void ReadRecord(const RecordReader& reader, MemberInfo::Team& record);
void ReadRecord(const RecordReader& reader, MemberInfo::Projection& record);
void ReadRecord(const RecordReader& reader, MemberInfo& record);
void ReadRecord(const RecordReader& reader, BoardsInfo::BoardInfo& record);
void ReadRecord(const RecordReader& reader, BoardsInfo& record);
void ReadRecord(const RecordReader& reader, ApplyJoinTeamInfo::ApplyInfo& record);
void ReadRecord(const RecordReader& reader, ApplyJoinTeamInfo& record);
void ReadRecord(const RecordReader& reader, ApplyEnergyInfo& record);
void ReadRecord(const RecordReader& reader, EnergysInfo::EnergyInfo& record);
void ReadRecord(const RecordReader& reader, EnergysInfo& record);

}  // namespace online::TradeUnion
