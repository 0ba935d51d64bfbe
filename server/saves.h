#pragma once
// The players' saved data: one JSON object per player and record.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace server {

class Database;

class Saves {
 public:
  // Needs the tables of Accounts.
  explicit Saves(Database& database);

  // Record name -> the record's copy; empty for a player who has saved nothing.
  nlohmann::json Read(const std::string& userId);
  // Applies an object of "Record.field" and "Record.field.member" keys, a whole field before its
  // members. False, with nothing changed, when `changes` is not of that form.
  bool Apply(const std::string& userId, const nlohmann::json& changes);

 private:
  Database& database_;
};

}  // namespace server
