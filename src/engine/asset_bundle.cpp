/*
 * Packs files into a zip archive in memory and serves assets from such an archive through libzip.
 * The constructor opens the archive over its own copy of the bytes and maps asset names, which are
 * file names without their extension, to entries. LoadAsset keeps what it makes under type and
 * name, reads text itself and passes other types to Resources. Unload drops the cache, the archive
 * and the bytes, after which reads and loads give nothing.
 */
#include "engine/asset_bundle.h"

#include <zip.h>

#include "engine/resources.h"
#include "engine/services.h"

namespace engine {
namespace {

// Far above any asset; a damaged directory must not make us allocate gigabytes.
constexpr zip_uint64_t kMaxFileSize = 256u << 20;
// 1980-01-01, the first day the format can express.
constexpr zip_uint16_t kFixedDosDate = (1 << 5) | 1;
constexpr zip_uint32_t kFastDeflate = 3;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The source does not copy the bytes and, with the 0 flag, does not free them either. They must
// stay in place and unchanged for as long as the source or an archive using it lives.
Source BufferSource(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// The archive takes a reference of its own on the source.
zip_t* OpenArchive(const Source& source, int flags) {
  zip_t* archive = source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr;
  if (archive) zip_source_keep(source.get());
  return archive;
}

// On success the archive takes over a reference, so one is added for the local owner to release.
// The content is not read until zip_close, so it must outlive this call. The fixed date keeps the
// clock out of the result.
bool AddFile(zip_t* archive, const std::string& name, const std::string& content) {
  const Source source = BufferSource(content);
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) return false;
  zip_source_keep(source.get());
  return zip_file_set_dostime(archive, index, 0, kFixedDosDate, 0) == 0 &&
         zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kFastDeflate) == 0;
}

bool IsTextFile(const std::string& file) {
  return file.ends_with(".txt") || file.ends_with(".csv") || file.ends_with(".json") || file.ends_with(".bytes");
}

}  // namespace

void AssetBundle::CloseArchive::operator()(zip* archive) const { zip_discard(archive); }

std::optional<std::string> AssetBundle::Pack(const Files& files) {
  const Source output = BufferSource({});
  // Declared after the output, so on an early return the archive is discarded before the source it
  // writes to is released.
  std::unique_ptr<zip, CloseArchive> archive(OpenArchive(output, ZIP_TRUNCATE));
  if (!archive || files.empty()) return std::nullopt;
  for (const auto& [name, content] : files)
    if (!AddFile(archive.get(), name, content)) return std::nullopt;
  if (zip_close(archive.get()) != 0) return std::nullopt;
  (void)archive.release();  // a successful close has freed it

  zip_stat_t stat;
  if (zip_source_stat(output.get(), &stat) != 0 || zip_source_open(output.get()) != 0) return std::nullopt;
  std::string bytes(stat.size, '\0');
  // Gives -1 on failure and may give fewer bytes than asked; the comparison below catches both.
  // The source is closed first, so that it happens on either path.
  const zip_int64_t read = zip_source_read(output.get(), bytes.data(), bytes.size());
  zip_source_close(output.get());
  if (read != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
  return bytes;
}

std::shared_ptr<AssetBundle> AssetBundle::FromMemory(std::string name, std::string bytes) {
  auto bundle = std::make_shared<AssetBundle>(std::move(name), std::move(bytes));
  // A bundle that reports itself unloaded right after construction has nothing to serve, so
  // callers get null instead.
  return bundle->Unloaded() ? nullptr : bundle;
}

AssetBundle::AssetBundle(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
  // Uses the member, not the moved-from parameter, because the archive goes on reading from this
  // buffer.
  if (!bytes_.empty()) archive_.reset(OpenArchive(BufferSource(bytes_), ZIP_RDONLY));
  const zip_int64_t count = archive_ ? zip_get_num_entries(archive_.get(), 0) : 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* entry = zip_get_name(archive_.get(), i, 0);
    const std::string file = entry ? entry : "";
    // Cuts at the last dot: "a/b.atlas.json" becomes "a/b.atlas". Without a dot the whole name is
    // kept.
    files_.emplace(file.substr(0, file.rfind('.')), file);
  }
}

std::optional<std::string> AssetBundle::ReadBytes(const std::string& name) const {
  if (!archive_) return std::nullopt;
  const auto asset = files_.find(name);
  // An unknown asset name is tried as a full file name, so both "level" and "level.json" can find
  // the same entry.
  const std::string& file = asset != files_.end() ? asset->second : name;
  zip_stat_t stat;
  if (zip_stat(archive_.get(), file.c_str(), 0, &stat) != 0 || stat.size > kMaxFileSize) return std::nullopt;

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen_index(archive_.get(), stat.index, 0),
                                                                  zip_fclose);
  // Asking for one byte more reaches the end of the stream, where the checksum is compared.
  std::string bytes(stat.size + 1, '\0');
  // For a 10-byte file the first read asks for 11 and must give 10, and the second must give 0. A
  // damaged file gives -1 at one of them and is refused.
  char past = 0;
  if (!stream || zip_fread(stream.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(stat.size) ||
      zip_fread(stream.get(), &past, 1) != 0)
    return std::nullopt;
  bytes.pop_back();
  return bytes;
}

std::shared_ptr<TextAsset> AssetBundle::ReadText(const std::string& assetName) const {
  const auto file = files_.find(assetName);
  if (file == files_.end() || !IsTextFile(file->second)) return nullptr;
  auto text = ReadBytes(assetName);
  return text ? std::make_shared<TextAsset>(TextAsset{assetName, std::move(*text)}) : nullptr;
}

std::shared_ptr<void> AssetBundle::LoadAsset(const std::string& assetName, std::type_index type) {
  if (Unloaded()) return nullptr;
  if (const auto kept = objects_.find({type, assetName}); kept != objects_.end()) return kept->second;
  std::shared_ptr<void> asset =
      type == typeid(TextAsset) ? ReadText(assetName) : Service<Resources>().Make(type, name_ + "/" + assetName);
  // Failures are not kept, so a later call tries again.
  if (asset) objects_[{type, assetName}] = asset;
  return asset;
}

AssetBundle::Assets AssetBundle::LoadEach(std::type_index type, const std::string* family) {
  Assets assets;
  for (const auto& [name, file] : files_) {
    // The dot keeps similar names apart: family "coin" takes "coin" and "coin.gold" but not
    // "coins". A null family takes every asset that loads as the type.
    if (family && name != *family && !name.starts_with(*family + ".")) continue;
    if (auto asset = LoadAsset(name, type)) assets.push_back(std::move(asset));
  }
  return assets;
}

void AssetBundle::UnloadUnusedAssets() {
  // A count of 1 means the cache is the last holder, so nobody else loses the asset.
  std::erase_if(objects_, [](const auto& object) { return object.second.use_count() == 1; });
}

void AssetBundle::Unload() {
  objects_.clear();
  // The archive reads from the bytes, so it has to go before they do. Swapping with an empty
  // string gives the memory back, which clear() need not do. Assets still held elsewhere live on.
  archive_.reset();
  std::string().swap(bytes_);
}

}  // namespace engine
