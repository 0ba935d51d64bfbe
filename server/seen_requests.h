#pragma once
// The ids of the signed requests admitted within their window, kept in the database so that a restart forgets
// none of them. Admission costs the same however many ids are kept: the expired ones go oldest first, a few at
// each admission.
#include <cstdint>
#include <string>

namespace server {

class Database;

class SeenRequests {
 public:
  // Ten minutes: twice the distance a signed request's time may have from the service's clock.
  static constexpr int64_t kWindowSeconds = 600;

  // Needs nothing else of the database.
  explicit SeenRequests(Database& database, int64_t windowSeconds = kWindowSeconds);

  // False for an id admitted less than the window before `now`; else it is admitted at `now`.
  bool Admit(const std::string& id, int64_t now);

 private:
  Database& database_;
  const int64_t window_;
};

}  // namespace server
