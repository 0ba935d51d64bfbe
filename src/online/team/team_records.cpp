#include "online/team/team_records.h"

namespace online::TradeUnion {

BoardInfoType BoardsInfo::BoardInfo::GetInfoType() const {
  if (Type == "JoinTeam") return BoardInfoType::Join;
  if (Type == "LeaveTeam") return BoardInfoType::Leave;
  if (Type == "RequestingLife") return BoardInfoType::RequestingEnergy;
  if (Type == "BattlePassActivity") return BoardInfoType::BattlePass;
  return BoardInfoType::Chat;
}

#define READ(field) reader.Read(#field, record.field)

void ReadRecord(const RecordReader& reader, TeamInfo& record) {
  READ(id);
  READ(name);
  READ(created);
  READ(badge);
  READ(description);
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
  READ(name);
  READ(photoUrl);
}

void ReadRecord(const RecordReader& reader, MemberInfo::Team& record) {
  READ(TeamId);
  READ(Helps);
  READ(IsLeader);
  READ(LastActivated);
}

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

void ReadRecord(const RecordReader& reader, BoardsInfo::BoardInfo& record) {
  READ(_t);
  READ(GUID);
  READ(Type);
  READ(UserId);
  READ(UserName);
  READ(Receivers);
  READ(Extension);
  READ(Created), READ(Content);
  READ(LifeReceived);
  READ(LifeMax);
  READ(LifeSenders);
  READ(EndTime);
}

void ReadRecord(const RecordReader& reader, BoardsInfo& record) { READ(Boards); }

void ReadRecord(const RecordReader& reader, ApplyJoinTeamInfo::ApplyInfo& record) {
  READ(GUID);
  READ(TeamId);
  READ(UserId);
  READ(UserName);
  READ(Created);
}

void ReadRecord(const RecordReader& reader, ApplyJoinTeamInfo& record) { READ(JoinTeamApply); }

void ReadRecord(const RecordReader& reader, ApplyEnergyInfo& record) {
  READ(guid);
  READ(type);
  READ(userId);
  READ(userName);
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
  READ(SendUserName);
}

void ReadRecord(const RecordReader& reader, EnergysInfo& record) { READ(Lives); }

#undef READ

}  // namespace online::TradeUnion
