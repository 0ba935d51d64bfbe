#include "server/storage.h"

#include <string>
#include <system_error>

#include "server/database.h"

namespace server {

bool Storage::TakesNewcomers() const { return Used() <= limits_.bytes / 8 * 7 && Free() >= 2 * limits_.diskReserve; }

bool Storage::TakesGrowth() const { return Used() <= limits_.bytes && Free() >= limits_.diskReserve; }

uint64_t Storage::Used() const {
  // The pages in use: free pages are used again before the file grows.
  const auto rows = Snapshot(database_).Run(
      "SELECT (SELECT page_count FROM pragma_page_count()) - (SELECT freelist_count FROM pragma_freelist_count()),"
      " (SELECT page_size FROM pragma_page_size())");
  return std::stoull(rows.at(0).at(0)) * std::stoull(rows.at(0).at(1));
}

uint64_t Storage::Free() const {
  std::error_code error;
  const auto space = std::filesystem::space(file_.parent_path().empty() ? "." : file_.parent_path(), error);
  // A disk that cannot say is not held against the players.
  return error ? UINT64_MAX : space.available;
}

}  // namespace server
