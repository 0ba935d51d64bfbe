/*
 * Wraps file system calls so that failures come back as results, mostly through error codes that
 * are dropped after the check. Write and Move create missing parent folders first and rely on
 * rename to put the file in place.
 */
#include "engine/files.h"

#include <array>
#include <fstream>
#include <random>
#include <system_error>

namespace engine::files {
namespace fs = std::filesystem;

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

std::optional<std::string> Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data;
  // The last block is usually short, which sets the fail bit, yet gcount still gives the bytes to
  // append. Hence only bad() is tested afterwards.
  for (std::array<char, 1 << 16> block; in;) data.append(block.data(), in.read(block.data(), block.size()).gcount());
  if (in.bad()) return std::nullopt;
  return data;
}

bool Write(const fs::path& p, std::string_view data) {
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  std::random_device rd;
  fs::path tmp = p;
  // The temporary file sits beside its target, so the rename stays within one folder.
  tmp += ".tmp" + std::to_string(rd());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, p, ec);
  if (!ec) return true;
  fs::remove(tmp, ec);
  return false;
}

bool Move(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
  fs::rename(from, to, ec);
  if (!ec) return true;
  // Across file systems: copy, then remove the source.
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) return false;
  fs::remove(from, ec);
  return true;
}

// Removes folders with their contents; a path that does not exist counts as success.
bool Delete(const fs::path& p) {
  std::error_code ec;
  fs::remove_all(p, ec);
  return !ec;
}

bool MakeDirs(const fs::path& p) {
  std::error_code ec;
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}

}  // namespace engine::files
