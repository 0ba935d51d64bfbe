#include "server/team_name_index.h"

#include "foundation/http/service_texts.h"

namespace server {
namespace {

// A trigram holds three characters.
constexpr std::size_t kIndexedPart = 3;

// The one- and two-character parts of the name `name` of the team `team`, kept in ASCII lower case as LIKE
// compares them.
std::string PartsOf(const std::string& name, const std::string& team, const std::string& from) {
  return "INSERT OR IGNORE INTO team_name_parts (part, team) SELECT lower(substr(" + name + ", p.n, w.n)), " + team +
         " FROM " + from + "team_name_positions p, team_name_positions w WHERE w.n <= 2 AND p.n + w.n - 1 <= length(" +
         name + ")";
}

const std::string kNamed = "INSERT INTO team_names (rowid, name) VALUES (NEW.rowid, NEW.name); " +
                           PartsOf("NEW.name", "NEW.rowid", "") + ";";
const std::string kUnnamed =
    "INSERT INTO team_names (team_names, rowid, name) VALUES ('delete', OLD.rowid, OLD.name);"
    " DELETE FROM team_name_parts WHERE team = OLD.rowid;";

// `text` as a LIKE pattern that matches it anywhere, its own wildcards taken as they are.
std::string ContainingPattern(std::string_view text) {
  std::string pattern = "%";
  for (const char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

// `text` as one phrase of the trigram index: its characters in a row.
std::string Phrase(std::string_view text) {
  std::string phrase = "\"";
  for (const char c : text) {
    if (c == '"') phrase += '"';
    phrase += c;
  }
  return phrase + "\"";
}

}  // namespace

void TeamNameIndex::Keep(Transaction& transaction) {
  const bool kept = !transaction.Run("SELECT 1 FROM sqlite_master WHERE name = 'team_names'").empty();
  transaction.Run(
      "CREATE VIRTUAL TABLE IF NOT EXISTS team_names USING fts5(name, content = 'teams', content_rowid = 'rowid',"
      " tokenize = 'trigram')");
  transaction.Run("CREATE TABLE IF NOT EXISTS team_name_positions (n INTEGER PRIMARY KEY)");
  transaction.Run(
      "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < ?)"
      " INSERT OR IGNORE INTO team_name_positions (n) SELECT n FROM k",
      {int64_t{kShortPartsFrom}});
  transaction.Run(
      "CREATE TABLE IF NOT EXISTS team_name_parts (part TEXT NOT NULL, team INTEGER NOT NULL,"
      " PRIMARY KEY (part, team)) WITHOUT ROWID");
  transaction.Run("CREATE INDEX IF NOT EXISTS team_name_parts_by_team ON team_name_parts (team)");
  transaction.Run(("CREATE TRIGGER IF NOT EXISTS team_named AFTER INSERT ON teams BEGIN " + kNamed + " END").c_str());
  transaction.Run(
      ("CREATE TRIGGER IF NOT EXISTS team_unnamed AFTER DELETE ON teams BEGIN " + kUnnamed + " END").c_str());
  transaction.Run(("CREATE TRIGGER IF NOT EXISTS team_renamed AFTER UPDATE OF name ON teams BEGIN " + kUnnamed + " " +
                   kNamed + " END")
                      .c_str());
  if (kept) return;
  // Teams made before the index was.
  transaction.Run("INSERT INTO team_names (team_names) VALUES ('rebuild')");
  transaction.Run(PartsOf("t.name", "t.rowid", "teams t, ").c_str());
}

std::vector<Statements::Row> TeamNameIndex::Find(Statements& statements, const std::string& columns,
                                                 std::string_view part, const std::string& condition, int64_t value,
                                                 int64_t limit) {
  // Either index holds a superset of what LIKE finds (the trigrams fold every letter's case); LIKE decides.
  const bool indexed = foundation::service_texts::CodePoints(part).value_or(0) >= kIndexedPart;
  const std::string sql =
      "SELECT " + columns +
      (indexed ? " FROM team_names f JOIN teams t ON t.rowid = f.rowid WHERE team_names MATCH ?1"
               : " FROM team_name_parts f JOIN teams t ON t.rowid = f.team WHERE f.part = lower(?1)") +
      " AND " + condition + " = ?2 AND t.name LIKE ?3 ESCAPE '\\' ORDER BY " + (indexed ? "f.rowid" : "f.team") +
      " LIMIT ?4";
  const std::string key = indexed ? Phrase(part) : std::string(part);
  return statements.Run(sql.c_str(), {key, value, ContainingPattern(part), limit});
}

}  // namespace server
