#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "server/patch_files.h"
#include "server/routes/routes.h"

namespace server {
namespace {

struct OpenFile {
  explicit OpenFile(const std::filesystem::path& path) : descriptor(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)) {}
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int descriptor;
};

const char* ContentType(const std::filesystem::path& file) {
  const std::string extension = file.extension();
  if (extension == ".txt") return "text/plain";
  if (extension == ".json") return "application/json";
  return "application/octet-stream";
}

}  // namespace

bool AddPatchRoutes(httplib::Server& http, const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::canonical(folder, error);
  if (error || !std::filesystem::is_directory(root)) return false;
  http.Get("/patch/(.*)", [root](const httplib::Request& request, httplib::Response& response) {
    response.status = 404;
    const auto path = FileInside(root, request.matches[1].str());
    if (!path) return;
    auto file = std::make_shared<OpenFile>(*path);
    struct stat status {};
    if (file->descriptor < 0 || ::fstat(file->descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return;
    response.status = 200;
    response.set_content_provider(
        static_cast<std::size_t>(status.st_size), ContentType(*path),
        [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          char buffer[64 << 10];
          const ssize_t read = ::pread(file->descriptor, buffer, std::min(length, sizeof buffer), static_cast<off_t>(offset));
          return read > 0 && sink.write(buffer, static_cast<std::size_t>(read));
        });
  });
  return true;
}

}  // namespace server
