/*
 * Serves the regular files below one folder and answers 404 for a path that cannot be opened as
 * one. The folder is resolved once, when the route is added, and the handler keeps its own copy.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "server/http_server.h"
#include "server/patch_files.h"
#include "server/routes/routes.h"

namespace server {
namespace {

constexpr std::string_view kPrefix = "/patch/";

const char* ContentType(const std::filesystem::path& file) {
  const std::string extension = file.extension();
  if (extension == ".txt") return "text/plain";
  if (extension == ".json") return "application/json";
  return "application/octet-stream";
}

}  // namespace

bool AddPatchRoutes(HttpServer& http, const std::filesystem::path& folder) {
  std::error_code error;
  // canonical needs an existing path, so a missing folder sets the error and no route is added.
  const std::filesystem::path root = std::filesystem::canonical(folder, error);
  if (error || !std::filesystem::is_directory(root)) return false;
  http.Handle("GET", std::string(kPrefix), [root](const httplib::Request& request) {
    HttpReply missing{.status = 404, .contentType = "text/plain", .body = {}, .file = {}};
    const auto path = FileInside(root, request.path.substr(kPrefix.size()));
    if (!path) return missing;
    OwnedFile file(::open(path->c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    // The type is read from the open descriptor, so the file examined is the file sent even if its
    // path is replaced meanwhile.
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return missing;
    // Sent from the file as the peer reads it.
    return HttpReply{.status = 200, .contentType = ContentType(*path), .body = {}, .file = std::move(file)};
  });
  return true;
}

}  // namespace server
