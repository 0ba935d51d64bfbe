/*
 * Keeps teams, their members, join applications, a board of entries and energy gifts in SQLite
 * tables, and answers with JSON replies. Changes run in a Transaction, plain reads in a Snapshot;
 * most begin by looking up the actor's membership. Triggers keep each team's member count, end a
 * team that has become empty and replace a leader who is gone, so the methods only add and delete
 * rows of team_members. An energy request goes from AskLive onto the board, each Help turns into a
 * gift for the asker, and ReceiveLive collects the gifts. Names and levels come from the players'
 * saves.
 */
#include "server/teams.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/time.h"
#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "server/database.h"
#include "server/router.h"
#include "server/secrets.h"
#include "server/team_name_index.h"
#include "server/team_rules.h"
#include "server/text_rules.h"

namespace server {
namespace {

using nlohmann::json;
using Row = Transaction::Row;
namespace code = foundation::service_code;

// Teams with room and full teams share these places in GetTeams.
constexpr int kMaxListedTeams = 50;
// Join applications and energy gifts listed at once, oldest first.
constexpr int kMaxListedApplications = 100;
constexpr int kMaxListedGifts = 100;
constexpr int kBoardEntriesKept = 100;
// The helps that one energy request takes, one from each helper.
constexpr int kLifeMax = 5;
// Four hours, or 14400 seconds: a request made at 1000 ends at 15400.
constexpr int64_t kLifeRequestSeconds = 4 * 3600;
// GetLastRequestingLift gives the time left in these units: 90 seconds become 900,000,000.
constexpr int64_t kTicksPerSecond = 10'000'000;

// Where a member reply's fields are kept in the member's save. The wire says "User.maxlv" where the
// save has always said "User.maxPassedLevel"; neither is renamed.
struct SavePlace {
  // The value of the record column in the saves table.
  const char* record;
  // A JSON path inside that record's body, as json_extract takes it.
  const char* path;
};
constexpr SavePlace kMaxLevel = {"User", "$.maxPassedLevel"};
constexpr SavePlace kSumStar = {"User", "$.sumStar"};
constexpr SavePlace kName = {"Account", "$.name"};
constexpr SavePlace kPhotoUrl = {"Account", "$.photoUrl"};
// In characters, as SQLite's length counts them for text.
constexpr std::size_t kPhotoUrlLength = 2048;

// Texts kept before their limits held are cut as they are read. The member count is kept with the team.
const char* const kTeamColumns =
    "t.id, substr(t.name, 1, 20), t.created, t.badge, substr(t.description, 1, 100), t.type, t.required_level,"
    " t.members";

// Text without a leading number gives 0, so a value of the wrong kind in a save counts as 0
// instead of failing.
int64_t Number(const std::string& text) { return std::atoll(text.c_str()); }

// Ids that sort in the order they were made, so that keyed lists keep their creation order.
std::string NewGuid(Transaction& transaction, const char* table) {
  // The sequence follows the largest id still in the table and is 1 for an empty one. Deleting the
  // newest row can bring a sequence back, so the random half is what keeps guids apart.
  const std::string sql = std::string("SELECT COALESCE(MAX(id), 0) + 1 FROM ") + table;
  char sequence[17];
  // The fixed width makes text order equal number order: 15 and 16 end in 0f and 10, while a bare
  // f would sort after 10. The buffer holds the 16 digits and the closing NUL.
  std::snprintf(sequence, sizeof sequence, "%016llx",
                static_cast<unsigned long long>(Number(transaction.Run(sql.c_str()).at(0).at(0))));
  // The 16 digits of sequence and 16 random ones make 32.
  return sequence + RandomHex(8);
}

// Zero gives 1970-01-01T00:00:00Z; its 20 characters and the NUL fit the buffer.
std::string IsoTime(int64_t utcSeconds) {
  const std::tm utc = engine::DeviceClock::ToUtc(utcSeconds);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Every broken team rule has the same code, so only the message tells a client which one it was.
json Refused(const std::string& message) { return Refusal(code::kRuleRefused, message); }

// Reads the row by position, so it must follow the order of kTeamColumns: a column put in the
// middle there shifts the fields here. The limit is the configured team size, which the table does
// not hold.
json TeamRecord(const Row& row, int limit) {
  return {{"id", row[0]},          {"name", row[1]}, {"created", IsoTime(Number(row[2]))}, {"badge", row[3]},
          {"description", row[4]}, {"type", row[5]}, {"requiredLevel", Number(row[6])},    {"members", Number(row[7])},
          {"limit", limit}};
}

// Reads a list kept as JSON text, such as the senders of a board entry. A stored value that is not
// an array counts as an empty list, so callers can search and append without checking its kind.
json TextList(const std::string& stored) {
  json list = engine::wire_json::Parse(stored);
  return list.is_array() ? list : json::array();
}

// What the rules need to know about a player in a team: which team it is, and whether they may act
// as its leader.
struct Membership {
  std::string teamId;
  bool isLeader = false;
};

// Nothing for a player without a team. There is at most one row, since user_id is unique in
// team_members. It takes Statements so that a Snapshot and a Transaction can both ask.
std::optional<Membership> MembershipOf(Statements& statements, const std::string& userId) {
  const auto rows = statements.Run("SELECT team_id, is_leader FROM team_members WHERE user_id = ?", {userId});
  if (rows.empty()) return std::nullopt;
  return Membership{rows[0][0], rows[0][1] == "1"};
}

// Reads the count that the triggers keep, so within a transaction it already includes members
// added or removed earlier in it. A team that no longer exists gives 0, which LeaveTeam relies on.
int64_t MemberCount(Transaction& transaction, const std::string& teamId) {
  const auto rows = transaction.Run("SELECT members FROM teams WHERE id = ?", {teamId});
  return rows.empty() ? 0 : Number(rows[0][0]);
}

// The index of the teams in list order: with room first, then by creation. It holds the team size, so one index
// stands for each size the service was started with; the others go.
std::string RoomExpression(int teamSize) { return "(members >= " + std::to_string(teamSize) + ")"; }

// For a size of 50 the index is teams_by_room_50 on (members >= 50). SQLite uses an index on an
// expression only for a query with the same expression, so GetTeams has to build its condition
// with RoomExpression too.
void IndexByRoom(Transaction& transaction, int teamSize) {
  const std::string name = "teams_by_room_" + std::to_string(teamSize);
  // The underscores are escaped because LIKE takes a bare one as any character.
  const auto others = transaction.Run(
      "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'teams'"
      " AND name LIKE 'teams\\_by\\_room\\_%' ESCAPE '\\' AND name <> ?",
      {name});
  // An index name cannot be bound as a parameter, so it is quoted into the statement.
  for (const Row& row : others) transaction.Run(("DROP INDEX \"" + row[0] + "\"").c_str());
  transaction.Run(("CREATE INDEX IF NOT EXISTS " + name + " ON teams (" + RoomExpression(teamSize) + ")").c_str());
}

// Teams made before the count was kept get it once.
void KeepMemberCounts(Transaction& transaction) {
  // A new database passes here too, as the CREATE TABLE for teams has no such column; the update
  // then finds no teams to fill.
  if (transaction.Run("SELECT 1 FROM pragma_table_info('teams') WHERE name = 'members'").empty()) {
    transaction.Run("ALTER TABLE teams ADD COLUMN members INTEGER NOT NULL DEFAULT 0");
    transaction.Run("UPDATE teams SET members = (SELECT COUNT(*) FROM team_members WHERE team_id = teams.id)");
  }
  // From here on the count moves with each row of team_members, also when the row goes by cascade
  // because its account was deleted. Code that changed the count by hand as well would count
  // twice.
  transaction.Run(
      "CREATE TRIGGER IF NOT EXISTS team_member_counted AFTER INSERT ON team_members BEGIN"
      " UPDATE teams SET members = members + 1 WHERE id = NEW.team_id; END");
  transaction.Run(
      "CREATE TRIGGER IF NOT EXISTS team_member_uncounted AFTER DELETE ON team_members BEGIN"
      " UPDATE teams SET members = members - 1 WHERE id = OLD.team_id; END");
}

// The player's name as their save keeps it, cut to a name's limit; empty without one.
std::string SavedName(Statements& statements, const std::string& userId) {
  // SQLite cuts the text first, so at most 256 characters reach BoundedName.
  const auto rows = statements.Run(
      "SELECT substr(json_extract(body, ?), 1, 256) FROM saves WHERE user_id = ? AND record = ?",
      {kName.path, userId, kName.record});
  return rows.empty() ? "" : BoundedName(rows[0][0]);
}

// The level in the player's own save. A player without the record has level 0 and so meets only a
// required level of 0.
int64_t SavedLevel(Transaction& transaction, const std::string& userId) {
  const auto rows = transaction.Run("SELECT json_extract(body, ?) FROM saves WHERE user_id = ? AND record = ?",
                                    {kMaxLevel.path, userId, kMaxLevel.record});
  return rows.empty() ? 0 : Number(rows[0][0]);
}

// The insert fires the trigger that raises the team's count. Callers make sure first that the
// player has no team, because user_id is unique and a second row would fail.
void AddMember(Transaction& transaction, const std::string& userId, const std::string& teamId, bool isLeader,
               int64_t now) {
  transaction.Run("INSERT INTO team_members (user_id, team_id, is_leader, helps, joined) VALUES (?, ?, ?, 0, ?)",
                  {userId, teamId, int64_t{isLeader}, now});
}

// A board entry about `userId`, named from their save; the oldest entries beyond the kept number go, but for
// the energy requests still open (one a member at most), which stay for their whole time.
void Post(Transaction& transaction, const std::string& teamId, const std::string& userId, const char* type,
          const std::string& content, int64_t now, int64_t lifeMax = 0, int64_t endTime = 0) {
  // The name is copied into the entry, so a later change in the save does not reach it. Only an
  // energy request passes lifeMax and endTime; for other types both stay 0.
  transaction.Run(
      "INSERT INTO team_board (guid, team_id, user_id, user_name, type, content, created, life_received, life_max,"
      " end_time, senders, receivers) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, '[]', '[]')",
      {NewGuid(transaction, "team_board"), teamId, userId, SavedName(transaction, userId), type, content, now, lifeMax,
       endTime});
  // Runs after the insert, so the new entry is one of the 100 kept. When 100 were there before,
  // the oldest goes, unless it is an open request; that one goes with the first post after its
  // end.
  transaction.Run(
      "DELETE FROM team_board WHERE team_id = ?1 AND id NOT IN"
      " (SELECT id FROM team_board WHERE team_id = ?1 ORDER BY id DESC LIMIT ?2)"
      " AND NOT (type = 'RequestingLife' AND end_time > ?3)",
      {teamId, int64_t{kBoardEntriesKept}, now});
}

// A player with the level from their save, paired for sorting.
struct Member {
  std::string userId;
  int64_t level = 0;
};

// The members in level order, ties by who joined first.
std::vector<Member> MembersByLevel(Transaction& transaction, const std::string& teamId, int order) {
  std::vector<Member> members;
  for (const Row& row : transaction.Run("SELECT user_id FROM team_members WHERE team_id = ? ORDER BY id", {teamId}))
    members.push_back({row[0], SavedLevel(transaction, row[0])});
  // The rows come in joining order, and only a stable sort keeps ties that way. A negative order
  // puts the highest level first: 30, 70, 70 becomes the earlier 70, the later 70, then 30.
  std::ranges::stable_sort(
      members, [order](const Member& a, const Member& b) { return order < 0 ? a.level > b.level : a.level < b.level; });
  return members;
}

// Before `leaver` goes: when they lead, the first other member in `order` takes over.
void HandOver(Transaction& transaction, const std::string& teamId, const std::string& leaver, int order) {
  // With order -1, a leader at level 40 and others at 30 and 70, the member at 70 takes over. A
  // leader who is alone finds nobody, so nothing changes here and the delete that follows ends the
  // team.
  for (const Member& member : MembersByLevel(transaction, teamId, order)) {
    if (member.userId == leaver) continue;
    // Clearing the flag for the whole team before setting it leaves exactly one leader.
    transaction.Run("UPDATE team_members SET is_leader = 0 WHERE team_id = ?", {teamId});
    transaction.Run("UPDATE team_members SET is_leader = 1 WHERE user_id = ?", {member.userId});
    return;
  }
}

}  // namespace

// Sets up the tables, indexes and triggers in one transaction, each step written so that it can
// run again at the next start. The order matters: KeepMemberCounts needs both tables, IndexByRoom
// needs the members column it adds, and the name index puts its triggers on teams.
Teams::Teams(Database& database, Settings settings) : database_(database), settings_(settings) {
  Transaction transaction(database_);
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS teams (id TEXT PRIMARY KEY, name TEXT NOT NULL, badge TEXT NOT NULL,"
      " description TEXT NOT NULL, type TEXT NOT NULL, required_level INTEGER NOT NULL, created INTEGER NOT NULL)");
  // AUTOINCREMENT never reuses an id, so the order of ids is the order of joining, which breaks
  // ties by level and picks the earliest member.
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS team_members (id INTEGER PRIMARY KEY AUTOINCREMENT,"
      " user_id TEXT NOT NULL UNIQUE REFERENCES users ON DELETE CASCADE,"
      " team_id TEXT NOT NULL REFERENCES teams ON DELETE CASCADE, is_leader INTEGER NOT NULL,"
      " helps INTEGER NOT NULL, joined INTEGER NOT NULL)");
  transaction.Run("CREATE INDEX IF NOT EXISTS team_members_by_team ON team_members (team_id)");
  KeepMemberCounts(transaction);
  IndexByRoom(transaction, settings_.teamSize);
  TeamNameIndex::Keep(transaction);
  // A team whose last member's account went ends; one whose leader's account went gets the earliest member.
  transaction.Run(
      "CREATE TRIGGER IF NOT EXISTS team_member_gone AFTER DELETE ON team_members BEGIN"
      " DELETE FROM teams WHERE id = OLD.team_id AND NOT EXISTS (SELECT 1 FROM team_members WHERE team_id = "
      "OLD.team_id);"
      " UPDATE team_members SET is_leader = 1 WHERE id = (SELECT MIN(id) FROM team_members WHERE team_id = OLD.team_id)"
      " AND NOT EXISTS (SELECT 1 FROM team_members WHERE team_id = OLD.team_id AND is_leader = 1); END");
  // A player has at most one application per team, and it goes by cascade with the team or the
  // account.
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS team_applications (id INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT NOT NULL UNIQUE,"
      " team_id TEXT NOT NULL REFERENCES teams ON DELETE CASCADE,"
      " user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE, user_name TEXT NOT NULL,"
      " created INTEGER NOT NULL, UNIQUE (team_id, user_id))");
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS team_board (id INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT NOT NULL UNIQUE,"
      " team_id TEXT NOT NULL REFERENCES teams ON DELETE CASCADE,"
      " user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE, user_name TEXT NOT NULL, type TEXT NOT NULL,"
      " content TEXT NOT NULL, created INTEGER NOT NULL, life_received INTEGER NOT NULL, life_max INTEGER NOT NULL,"
      " end_time INTEGER NOT NULL, senders TEXT NOT NULL, receivers TEXT NOT NULL)");
  // Serves the listing of a board and its trimming in Post; the index by user finds a player's
  // energy requests.
  transaction.Run("CREATE INDEX IF NOT EXISTS team_board_by_team ON team_board (team_id, id)");
  transaction.Run("CREATE INDEX IF NOT EXISTS team_board_by_user ON team_board (user_id, type, id)");
  // One row for each help given, kept until its receiver collects it. It refers to no team or
  // board entry, so it outlasts both.
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS team_gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT NOT NULL UNIQUE,"
      " user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,"
      " sender_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE, sender_name TEXT NOT NULL,"
      " created INTEGER NOT NULL)");
  transaction.Run("CREATE INDEX IF NOT EXISTS team_gifts_by_user ON team_gifts (user_id, id)");
  transaction.Run("CREATE INDEX IF NOT EXISTS team_applications_by_team ON team_applications (team_id, id)");
  transaction.Commit();
}

// A player without a team gets a success with a null record, not a refusal.
json Teams::GetMyTeam(const std::string& actor) {
  Snapshot snapshot(database_);
  const auto rows = snapshot.Run((std::string("SELECT ") + kTeamColumns +
                                  " FROM teams t JOIN team_members m ON m.team_id = t.id WHERE m.user_id = ?")
                                     .c_str(),
                                 {actor});
  return Success(rows.empty() ? json() : TeamRecord(rows[0], settings_.teamSize));
}

json Teams::GetTeams(const std::string&, const std::string& name) {
  // Each group is read in order from an index (of the room, or of the names' parts) no further than the list
  // needs, so the time does not grow with the number of teams.
  Snapshot snapshot(database_);
  const std::string room = RoomExpression(settings_.teamSize);
  const std::string listed =
      "SELECT " + std::string(kTeamColumns) + " FROM teams t WHERE " + room + " = ? ORDER BY rowid LIMIT ?";
  json teams = json::array();
  // The room expression is 0 for teams with room and 1 for full ones, so those with room come
  // first. If the first pass finds 30, the second may add 20 full teams; if it finds 50, the loop
  // ends before the second query.
  for (const int64_t full : {0, 1}) {
    const int64_t left = kMaxListedTeams - static_cast<int64_t>(teams.size());
    if (left == 0) break;
    // Both branches take the same room value and remaining count, so a search by name is grouped
    // and limited like the plain list.
    const auto rows = name.empty() ? snapshot.Run(listed.c_str(), {full, left})
                                   : TeamNameIndex::Find(snapshot, kTeamColumns, name, room, full, left);
    for (const Row& row : rows) teams.push_back(TeamRecord(row, settings_.teamSize));
  }
  return Success(std::move(teams));
}

// Makes the team with its creator as leader and first member. The reply is read back after the
// member was added, so it shows a count of 1 and the same columns as the lists.
json Teams::CreateTeam(const std::string& actor, const TeamFields& fields, int64_t now) {
  Transaction transaction(database_);
  if (MembershipOf(transaction, actor)) return Refused("AlreadyInTeam");
  // Twelve bytes make an id of 24 hexadecimal digits.
  const std::string id = RandomHex(12);
  // The members column is left out and starts at 0; the insert in AddMember raises it to 1.
  transaction.Run(
      "INSERT INTO teams (id, name, badge, description, type, required_level, created) VALUES (?, ?, ?, ?, ?, ?, ?)",
      {id, fields.name, fields.badge, fields.description, fields.type, fields.requiredLevel, now});
  AddMember(transaction, actor, id, true, now);
  Post(transaction, id, actor, "JoinTeam", "", now);
  const auto team =
      transaction.Run((std::string("SELECT ") + kTeamColumns + " FROM teams t WHERE t.id = ?").c_str(), {id});
  transaction.Commit();
  return Success(TeamRecord(team.at(0), settings_.teamSize));
}

// Replaces the five editable fields together. Their values are not checked here, so they must have
// passed TeamFieldsFault before. A new type or required level counts for later joins and leaves
// present members in place.
json Teams::UpdateTeam(const std::string& actor, const TeamFields& fields) {
  Transaction transaction(database_);
  const auto membership = MembershipOf(transaction, actor);
  if (!membership) return Refused("NotInTeam");
  if (!membership->isLeader) return Refused("NotLeader");
  transaction.Run(
      "UPDATE teams SET name = ?, badge = ?, description = ?, type = ?, required_level = ? WHERE id = ?",
      {fields.name, fields.badge, fields.description, fields.type, fields.requiredLevel, membership->teamId});
  const auto team = transaction.Run((std::string("SELECT ") + kTeamColumns + " FROM teams t WHERE t.id = ?").c_str(),
                                    {membership->teamId});
  transaction.Commit();
  return Success(TeamRecord(team.at(0), settings_.teamSize));
}

// Joins an Open team at once and files an application with any other; both give the same plain
// success. The order of the checks decides the answer: a player below the required level hears
// RequiredLevel even when the team is full as well.
json Teams::JoinTeam(const std::string& actor, const std::string& teamId, int64_t now) {
  Transaction transaction(database_);
  if (MembershipOf(transaction, actor)) return Refused("AlreadyInTeam");
  const auto teams = transaction.Run("SELECT type, required_level FROM teams WHERE id = ?", {teamId});
  if (teams.empty()) return Refused("NoTeam");
  if (SavedLevel(transaction, actor) < Number(teams[0][1])) return Refused("RequiredLevel");
  // With a size of 50, a player who finds 49 members gets in and one who finds 50 does not. A full
  // team takes no applications either.
  if (MemberCount(transaction, teamId) >= settings_.teamSize) return Refused("Full");
  if (teams[0][0] == "Open") {
    AddMember(transaction, actor, teamId, false, now);
    Post(transaction, teamId, actor, "JoinTeam", "", now);
  } else {
    // Applying again changes nothing, so the first application keeps its guid and its place in the
    // leader's list.
    transaction.Run(
        "INSERT INTO team_applications (guid, team_id, user_id, user_name, created) VALUES (?, ?, ?, ?, ?)"
        " ON CONFLICT (team_id, user_id) DO NOTHING",
        {NewGuid(transaction, "team_applications"), teamId, actor, SavedName(transaction, actor), now});
  }
  transaction.Commit();
  return Success();
}

json Teams::LeaveTeam(const std::string& actor, LevelOrder order, int64_t now) {
  Transaction transaction(database_);
  const auto membership = MembershipOf(transaction, actor);
  if (!membership) return Refused("NotInTeam");
  // Must come before the delete: once the leader's row is gone, the trigger makes the earliest
  // member leader, whatever order was asked for.
  if (membership->isLeader) HandOver(transaction, membership->teamId, actor, order);
  transaction.Run("DELETE FROM team_members WHERE user_id = ?", {actor});
  // After the last member left, the trigger has already deleted the team and the count reads 0. An
  // entry posted then would refer to a team that does not exist.
  if (MemberCount(transaction, membership->teamId) > 0)
    Post(transaction, membership->teamId, actor, "LeaveTeam", "", now);
  transaction.Commit();
  return Success();
}

// Only the leader may remove a member. A leader who names themselves is stopped by IsLeader, so
// the team keeps at least one member and the entry can be posted without looking at the count.
json Teams::KickTeam(const std::string& actor, const std::string& userId, LevelOrder, int64_t now) {
  Transaction transaction(database_);
  const auto membership = MembershipOf(transaction, actor);
  if (!membership || !membership->isLeader) return Refused("NotLeader");
  const auto target = MembershipOf(transaction, userId);
  // A player of another team gets the same answer as one without any.
  if (!target || target->teamId != membership->teamId) return Refused("NotInTeam");
  if (target->isLeader) return Refused("IsLeader");
  transaction.Run("DELETE FROM team_members WHERE user_id = ?", {userId});
  Post(transaction, membership->teamId, userId, "LeaveTeam", "", now);
  transaction.Commit();
  return Success();
}

// Shows the leader the applications to their own team; the team comes from the membership, not
// from the request.
json Teams::GetJoinTeamApplies(const std::string& actor) {
  Snapshot snapshot(database_);
  const auto membership = MembershipOf(snapshot, actor);
  if (!membership || !membership->isLeader) return Refused("NotLeader");
  json applies = json::array();
  for (const Row& row : snapshot.Run(
           "SELECT guid, team_id, user_id, substr(user_name, 1, 32), created FROM team_applications WHERE team_id = ?"
           " ORDER BY id LIMIT ?",
           {membership->teamId, int64_t{kMaxListedApplications}}))
    applies.push_back({{"JoinTeamApply",
                        {{"GUID", row[0]},
                         {"TeamId", row[1]},
                         {"UserId", row[2]},
                         {"UserName", BoundedName(row[3])},
                         {"Created", IsoTime(Number(row[4]))}}}});
  return Success(std::move(applies));
}

json Teams::AgreeJoinTeamApply(const std::string& actor, const std::string& guid, int64_t now) {
  Transaction transaction(database_);
  const auto membership = MembershipOf(transaction, actor);
  if (!membership || !membership->isLeader) return Refused("NotLeader");
  // The guid is looked up together with the leader's team, so another team's application is
  // answered like an unknown one.
  const auto applications = transaction.Run("SELECT user_id FROM team_applications WHERE guid = ? AND team_id = ?",
                                            {guid, membership->teamId});
  if (applications.empty()) return Refused("NoApply");
  const std::string& applicant = applications[0][0];
  // Joining an open team or creating one leaves a player's applications in place, so an applicant
  // may have a team by now. This refusal commits first, so that their outdated applications
  // disappear from every list.
  if (MembershipOf(transaction, applicant)) {
    transaction.Run("DELETE FROM team_applications WHERE user_id = ?", {applicant});
    transaction.Commit();
    return Refused("AlreadyInTeam");
  }
  // The application stays when the team is full, so it can be accepted once there is room.
  if (MemberCount(transaction, membership->teamId) >= settings_.teamSize) return Refused("Full");
  AddMember(transaction, applicant, membership->teamId, false, now);
  // Applications to other teams go too, since a player can be in only one.
  transaction.Run("DELETE FROM team_applications WHERE user_id = ?", {applicant});
  Post(transaction, membership->teamId, applicant, "JoinTeam", "", now);
  transaction.Commit();
  return Success();
}

// Removes this one application and leaves those to other teams. The player may apply to the same
// team again, as the unique pair is free.
json Teams::RejectJoinTeamApply(const std::string& actor, const std::string& guid) {
  Transaction transaction(database_);
  const auto membership = MembershipOf(transaction, actor);
  if (!membership || !membership->isLeader) return Refused("NotLeader");
  const auto found =
      transaction.Run("SELECT 1 FROM team_applications WHERE guid = ? AND team_id = ?", {guid, membership->teamId});
  if (found.empty()) return Refused("NoApply");
  transaction.Run("DELETE FROM team_applications WHERE guid = ?", {guid});
  transaction.Commit();
  return Success();
}

// The entries are keyed by guid in a JSON object, which sorts its keys as text; the padded
// sequence at the front of each guid is what keeps them in posting order.
json Teams::GetBoards(const std::string& actor) {
  Snapshot snapshot(database_);
  const auto membership = MembershipOf(snapshot, actor);
  if (!membership) return Refused("NotInTeam");
  json boards = json::object();
  for (const Row& row : snapshot.Run(
           "SELECT guid, type, user_id, substr(user_name, 1, 32), receivers, created, substr(content, 1, 200),"
           " life_received, life_max, senders, end_time FROM team_board WHERE team_id = ? ORDER BY id",
           {membership->teamId}))
    boards[row[0]] = {{"_t", row[1]},
                      {"GUID", row[0]},
                      {"Type", row[1]},
                      {"UserId", row[2]},
                      {"UserName", BoundedName(row[3])},
                      {"Receivers", TextList(row[4])},
                      {"Extension", nullptr},
                      {"Created", IsoTime(Number(row[5]))},
                      {"Content", row[6]},
                      {"LifeReceived", Number(row[7])},
                      {"LifeMax", Number(row[8])},
                      {"LifeSenders", TextList(row[9])},
                      {"EndTime", IsoTime(Number(row[10]))}};
  return Success(json::array({{{"Boards", std::move(boards)}}}));
}

// Any member may post. The text is stored as it comes and cut to 200 characters only when
// GetBoards reads it.
json Teams::Chat(const std::string& actor, const std::string& content, int64_t now) {
  Transaction transaction(database_);
  const auto membership = MembershipOf(transaction, actor);
  if (!membership) return Refused("NotInTeam");
  Post(transaction, membership->teamId, actor, "Chat", content, now);
  transaction.Commit();
  return Success();
}

json Teams::AskLive(const std::string& actor, int64_t now) {
  Transaction transaction(database_);
  const auto membership = MembershipOf(transaction, actor);
  if (!membership) return Refused("NotInTeam");
  // The search is by player, not by team, so a request left open on a former team's board still
  // counts. One whose end_time equals now no longer blocks, and Help calls it ended from that same
  // second.
  const auto running = transaction.Run(
      "SELECT 1 FROM team_board WHERE user_id = ? AND type = 'RequestingLife' AND end_time > ?", {actor, now});
  if (!running.empty()) return Refused("Requesting");
  Post(transaction, membership->teamId, actor, "RequestingLife", "", now, kLifeMax, now + kLifeRequestSeconds);
  transaction.Commit();
  return Success();
}

// One help raises the request's count, notes the helper, adds to their helps and leaves a gift for
// the asker, all in one transaction. The order of the checks decides the answer: a second help
// after the end is told Helped, not Ended.
json Teams::Help(const std::string& actor, const std::string& guid, int64_t now) {
  Transaction transaction(database_);
  const auto membership = MembershipOf(transaction, actor);
  if (!membership) return Refused("NotInTeam");
  const auto requests = transaction.Run(
      "SELECT user_id, life_received, life_max, end_time, senders FROM team_board"
      " WHERE guid = ? AND team_id = ? AND type = 'RequestingLife'",
      {guid, membership->teamId});
  if (requests.empty()) return Refused("NoRequest");
  const Row& request = requests[0];
  json senders = TextList(request[4]);
  if (request[0] == actor) return Refused("OwnRequest");
  // The list of senders is what limits a player to one help per request, so it is written in the
  // same statement as the count.
  if (std::ranges::count(senders, json(actor)) > 0) return Refused("Helped");
  if (Number(request[3]) <= now) return Refused("Ended");
  // With a life_max of 5, the fifth helper finds 4 received and passes; the sixth finds 5 and is
  // refused.
  if (Number(request[1]) >= Number(request[2])) return Refused("Full");
  senders.push_back(actor);
  transaction.Run("UPDATE team_board SET life_received = life_received + 1, senders = ? WHERE guid = ?",
                  {engine::wire_json::Dump(senders), guid});
  // Members shows this total, which starts at 0 again when the player joins a team anew.
  transaction.Run("UPDATE team_members SET helps = helps + 1 WHERE user_id = ?", {actor});
  transaction.Run("INSERT INTO team_gifts (guid, user_id, sender_id, sender_name, created) VALUES (?, ?, ?, ?, ?)",
                  {NewGuid(transaction, "team_gifts"), request[0], actor, SavedName(transaction, actor), now});
  transaction.Commit();
  return Success();
}

// Gives the player's newest energy request even when it has ended, and a success without data when
// they never made one or none is left on a board.
json Teams::GetLastRequestingLift(const std::string& actor, int64_t now) {
  const auto rows = Snapshot(database_).Run(
      "SELECT guid, type, user_id, substr(user_name, 1, 32), life_received, life_max, senders, created, end_time"
      " FROM team_board WHERE user_id = ? AND type = 'RequestingLife' ORDER BY id DESC LIMIT 1",
      {actor});
  if (rows.empty()) return Success();
  const Row& row = rows[0];
  // Zero rather than a negative time once the request has ended.
  const int64_t left = std::max<int64_t>(0, Number(row[8]) - now);
  // canHelp repeats the tests of Help for time and count: it turns false at end_time or when
  // life_max is reached.
  return Success({{"guid", row[0]},
                  {"type", row[1]},
                  {"userId", row[2]},
                  {"userName", BoundedName(row[3])},
                  {"lifeReceived", Number(row[4])},
                  {"lifeMax", Number(row[5])},
                  {"lifeSenders", TextList(row[6])},
                  {"created", IsoTime(Number(row[7]))},
                  {"endTime", IsoTime(Number(row[8]))},
                  {"endTimeSpan", left * kTicksPerSecond},
                  {"canHelp", left > 0 && Number(row[4]) < Number(row[5])}});
}

// Adds the actor to the receivers of an entry, whatever its type, as long as it is on their own
// team's board.
json Teams::AddTeamBoardReceiver(const std::string& actor, const std::string& guid) {
  Transaction transaction(database_);
  const auto membership = MembershipOf(transaction, actor);
  if (!membership) return Refused("NotInTeam");
  const auto entries =
      transaction.Run("SELECT receivers FROM team_board WHERE guid = ? AND team_id = ?", {guid, membership->teamId});
  if (entries.empty()) return Refused("NoEntry");
  json receivers = TextList(entries[0][0]);
  // A repeated call stores the same list again and still succeeds.
  if (std::ranges::count(receivers, json(actor)) == 0) receivers.push_back(actor);
  transaction.Run("UPDATE team_board SET receivers = ? WHERE guid = ?", {engine::wire_json::Dump(receivers), guid});
  transaction.Commit();
  return Success();
}

// Needs no membership, so gifts can be collected after leaving the team. When more than 100 wait,
// the later ones appear once earlier ones have been collected.
json Teams::GetLives(const std::string& actor) {
  json lives = json::object();
  for (const Row& row : Snapshot(database_).Run(
           "SELECT guid, sender_id, substr(sender_name, 1, 32) FROM team_gifts WHERE user_id = ? ORDER BY id LIMIT ?",
           {actor, int64_t{kMaxListedGifts}}))
    lives[row[0]] = {{"GUID", row[0]}, {"SendUserId", row[1]}, {"SendUserName", BoundedName(row[2])}};
  return Success(json::array({{{"Lives", std::move(lives)}}}));
}

// Commit is reached only when each guid named a gift of the actor; the first that does not ends
// the request with a refusal.
json Teams::ReceiveLive(const std::string& actor, const std::vector<std::string>& guids) {
  Transaction transaction(database_);
  for (const std::string& guid : guids) {
    if (transaction.Run("SELECT 1 FROM team_gifts WHERE guid = ? AND user_id = ?", {guid, actor}).empty())
      return Refused("TeamGift_NotFound");
    // Deleting inside the loop makes a guid that is listed twice fail its second lookup.
    transaction.Run("DELETE FROM team_gifts WHERE guid = ?", {guid});
  }
  transaction.Commit();
  return Success();
}

json Teams::Members(const std::string& teamId, LevelOrder order, int limit) {
  Snapshot snapshot(database_);
  // Builds a subquery for one saved value of the member in the outer row m. It yields NULL when
  // the player has no such record, so a member who never saved is still listed.
  const auto field = [](const SavePlace& place) {
    return std::string("(SELECT json_extract(body, '") + place.path +
           "') FROM saves WHERE user_id = m.user_id AND record = '" + place.record + "')";
  };
  // Only constants of this file reach the statement's text; the team id is bound. A picture address longer
  // than any the game keeps is left out.
  const std::string sql = "SELECT m.user_id, m.is_leader, m.helps, m.joined, " + field(kMaxLevel) + ", " +
                          field(kSumStar) + ", substr(" + field(kName) + ", 1, 256), CASE WHEN length(" +
                          field(kPhotoUrl) + ") <= " + std::to_string(kPhotoUrlLength) + " THEN " + field(kPhotoUrl) +
                          " ELSE '' END FROM team_members m WHERE m.team_id = ? ORDER BY m.id";
  // The columns are used by position below: 4 is the level, 5 the stars, 6 the name and 7 the
  // picture.
  auto rows = snapshot.Run(sql.c_str(), {teamId});
  // The same ordering as MembersByLevel: the rows arrive in joining order, and the stable sort
  // keeps equal levels that way.
  std::ranges::stable_sort(rows, [order](const Row& a, const Row& b) {
    return order < 0 ? Number(a[4]) > Number(b[4]) : Number(a[4]) < Number(b[4]);
  });
  json members = json::array();
  for (const Row& row : rows) {
    // Stopping after the sort keeps the members who rank first: a limit of 10 with order -1 gives
    // the ten highest levels. std::cmp_greater_equal compares signed and unsigned numbers by
    // value, so a negative limit gives an empty list, as zero does.
    if (std::cmp_greater_equal(members.size(), limit)) break;
    // The same constant for every member; userId is what tells them apart.
    const json id = {{"timestamp", 0}, {"machine", 0}, {"pid", 0}, {"increment", 0}, {"creationTime", IsoTime(0)}};
    // LastActivated carries the time the member joined, which is not updated by later activity.
    members.push_back({{"userId", row[0]},
                       {"projection",
                        {{"_id", id},
                         {"User", {{"maxlv", Number(row[4])}, {"sumStar", Number(row[5])}}},
                         {"Account", {{"name", BoundedName(row[6])}, {"photoUrl", row[7]}}},
                         {"Team",
                          {{"TeamId", teamId},
                           {"Helps", Number(row[2])},
                           {"IsLeader", row[1] == "1"},
                           {"LastActivated", IsoTime(Number(row[3]))}}}}}});
  }
  return Success(std::move(members));
}

}  // namespace server
