/*
 * Fills the team records from the service's JSON, one ReadRecord overload for each record type. A
 * nested record or a keyed list leads the reader back to the overload of its inner type, so a
 * member reply runs from MemberInfo through Projection down to Id, User, Account and Team. Since
 * members that are missing leave their field alone, the defaults in the structs are what a short
 * reply shows.
 */
#include "online/team/team_records.h"

#include "foundation/http/service_limits.h"

namespace online::TradeUnion {

// "RequestingLife" gives RequestingEnergy, while "requestinglife" gives Chat: unlike the member
// names, these texts are compared with their case.
BoardInfoType BoardsInfo::BoardInfo::GetInfoType() const {
  if (Type == "JoinTeam") return BoardInfoType::Join;
  if (Type == "LeaveTeam") return BoardInfoType::Leave;
  if (Type == "RequestingLife") return BoardInfoType::RequestingEnergy;
  if (Type == "BattlePassActivity") return BoardInfoType::BattlePass;
  return BoardInfoType::Chat;
}

// The field's name is also the name on the wire: READ(id) becomes reader.Read("id", record.id).
// Renaming a struct field therefore changes which member is read, unless only the letter case
// differs.
#define READ(field) reader.Read(#field, record.field)
// A text shown as it is: no longer than the service keeps it.
#define READ_BOUNDED(field, limit) reader.Read(#field, record.field, foundation::service_limits::limit)

void ReadRecord(const RecordReader& reader, TeamInfo& record) {
  READ(id);
  READ_BOUNDED(name, kTeamName);
  READ(created);
  READ(badge);
  READ_BOUNDED(description, kTeamDescription);
  READ(type);
  READ(requiredLevel), READ(members);
  READ(limit);
}

void ReadRecord(const RecordReader& reader, MemberInfo::Id& record) {
  READ(timestamp);
  READ(machine);
  READ(pid);
  READ(increment);
  READ(creationTime);
}

void ReadRecord(const RecordReader& reader, MemberInfo::User& record) {
  READ(maxlv);
  READ(sumStar);
}

void ReadRecord(const RecordReader& reader, MemberInfo::Account& record) {
  READ_BOUNDED(name, kPlayerName);
  READ(photoUrl);
}

void ReadRecord(const RecordReader& reader, MemberInfo::Team& record) {
  READ(TeamId);
  READ(Helps);
  READ(IsLeader);
  READ(LastActivated);
}

// Apart from the four calls here, nothing reads the inner records; each goes through the reader's
// template to its own overload above.
void ReadRecord(const RecordReader& reader, MemberInfo::Projection& record) {
  READ(_id);
  READ(User);
  READ(Account);
  READ(Team);
}

void ReadRecord(const RecordReader& reader, MemberInfo& record) {
  READ(userId);
  READ(projection);
}

// Names and chat texts are bounded because players write them; ids, counts and dates are read as
// they come.
void ReadRecord(const RecordReader& reader, BoardsInfo::BoardInfo& record) {
  READ(_t);
  READ(GUID);
  READ(Type);
  READ(UserId);
  READ_BOUNDED(UserName, kPlayerName);
  READ(Receivers);
  // An optional text, so a missing one can be told from an empty one.
  READ(Extension);
  READ(Created), READ_BOUNDED(Content, kChat);
  READ(LifeReceived);
  READ(LifeMax);
  READ(LifeSenders);
  READ(EndTime);
}

// Boards is optional: a missing map leaves it unset, while an empty map gives an empty list.
void ReadRecord(const RecordReader& reader, BoardsInfo& record) { READ(Boards); }

void ReadRecord(const RecordReader& reader, ApplyJoinTeamInfo::ApplyInfo& record) {
  READ(GUID);
  READ(TeamId);
  READ(UserId);
  READ_BOUNDED(UserName, kPlayerName);
  READ(Created);
}

// A single record and not a list: each element of the reply wraps one application.
void ReadRecord(const RecordReader& reader, ApplyJoinTeamInfo& record) { READ(JoinTeamApply); }

void ReadRecord(const RecordReader& reader, ApplyEnergyInfo& record) {
  READ(guid);
  READ(type);
  READ(userId);
  READ_BOUNDED(userName, kPlayerName);
  READ(lifeReceived);
  READ(lifeMax);
  READ(lifeSenders), READ(created);
  READ(endTime);
  READ(endTimeSpan);
  READ(canHelp);
}

void ReadRecord(const RecordReader& reader, EnergysInfo::EnergyInfo& record) {
  READ(GUID);
  READ(SendUserId);
  READ_BOUNDED(SendUserName, kPlayerName);
}

// Lives is a plain list, so a missing map and an empty one look the same.
void ReadRecord(const RecordReader& reader, EnergysInfo& record) { READ(Lives); }

#undef READ_BOUNDED
#undef READ

}  // namespace online::TradeUnion
