/*
 * Places named files in a folder per application version and turns failed reads and writes into
 * exceptions.
 */
#include "foundation/helpers/local_file.h"

#include <stdexcept>

#include "engine/app_version.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "foundation/text/format.h"

namespace foundation::Util {

std::string File::GetPath(std::string_view name) {
  auto& engine = engine::Engine::Current();
  // A changed version leads to another folder, so names saved under the former one are no longer
  // found there.
  return Format("{0}/{1}/{2}", engine.GetFolders().persistentData.string(), ::engine::kAppVersion, name);
}

bool File::IsExistsByLoc(std::string_view name) { return engine::files::Exists(GetPath(name)); }

std::string File::ReadLocalText(std::string_view name) {
  auto text = engine::files::Read(GetPath(name));
  if (!text) throw std::runtime_error("cannot read " + GetPath(name));
  return std::move(*text);
}

void File::WriteLocalText(std::string_view name, std::string_view body) { WriteFile(GetPath(name), body); }

void File::WriteFile(const std::string& path, std::string_view body) {
  // The folders come first, since a file cannot be created in a missing one.
  engine::files::MakeDirs(std::filesystem::path(path).parent_path());
  if (!engine::files::Write(path, body)) throw std::runtime_error("cannot write " + path);
}

}  // namespace foundation::Util
