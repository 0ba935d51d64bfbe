/*
 * Brings the local bundles up to a remote version. CheckUpdate starts a routine that reads the
 * remote version file, fills updateList_ and, once permitted, starts several download chains. Each
 * chain fetches one bundle, checks it, moves it into place and calls UpdateFile for the next; the
 * one that completes the last bundle runs Merge, which saves the new version. VerifyLocalBundles
 * feeds the same path by blanking the digest of a damaged bundle, so that it counts as changed.
 */
#include "shell/assets/bundle_updater.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/web/url.h"
#include "engine/web/web_request.h"
#include "foundation/text/strings.h"

namespace shell {
namespace {

namespace files = engine::files;
using engine::WebRequest;

// Stands for "unknown": well-formed, but the digest of no file.
const char* const kBlankMd5 = "00000000000000000000000000000000";

std::string EscapePath(const std::string& path) {
  // Each part is escaped by itself, so that the slashes remain separators.
  std::vector<std::string> parts = foundation::Split(path, '/');
  for (std::string& part : parts) part = engine::url::Escape(part);
  return foundation::Join(parts, "/");
}

// A file that cannot be read counts as a mismatch.
bool FileHasDigest(const std::filesystem::path& file, const std::string& md5) {
  const auto bytes = files::Read(file);
  return bytes && BundleUpdater::CheckByteMd5(*bytes, md5);
}

}  // namespace

bool BundleUpdater::CheckByteMd5(std::string_view bytes, const std::string& md5) {
  return BundleInfo::EncryptMD5(bytes) == md5;
}

void BundleUpdater::CheckUpdate(const std::string& remoteVersionFileUrl) {
  // Earlier routines must end before the list and counters are cleared, or a running chain would
  // go on with the new ones.
  StopDownloads();
  ResetUpdateStatusFields();
  updateList_.clear();
  remoteVersionFileURL_ = remoteVersionFileUrl + BundleCatalog::Suffix;
  if (!engine::url::IsSecure(remoteVersionFileURL_)) return Fail("the patch address must be HTTPS");
  StartRoutine(LoadRemoteVersionFile());
}

void BundleUpdater::ResetUpdateStatusFields() {
  totalSize_ = totalSizeUpdated_ = 0;
  numBundlesUpdated_ = updatingIndex_ = 0;
}

engine::Routine BundleUpdater::LoadRemoteVersionFile() {
  const auto request = WebRequest::Create(engine::HttpMethod::Get, remoteVersionFileURL_);
  request->Send();
  for (const double deadline = Owner().WallSeconds() + RemoteVersionLoadTimeOut;
       !request->IsDone() && Owner().WallSeconds() < deadline;)
    co_await engine::NextFrame{};
  if (!request->Succeeded()) co_return Fail("the remote version file did not arrive");

  // Without one of its entries the rest of the file would be a mixed version.
  auto remote = VersionConfig::ParseJson(request->Response()->text, "remote version file");
  if (!remote || remote->refusedEntries > 0) co_return Fail("the remote version file is not valid");
  remoteVersionConfig_ = std::move(*remote);
  // From here on VerifyLocalBundles compares against the remote list.
  remoteRead_ = true;

  const VersionConfig& local = catalog_.LocalVersionConfig();
  // With local 5 and remote 5 the update ends here as a success, unless NeedFixBundles is set:
  // marked bundles have to be fetched even without a newer version.
  if (local.VersionNum >= remoteVersionConfig_.VersionNum && !local.NeedFixBundles) co_return FinishUpdate(true);

  // Cleared before the event, since a handler may call StartUpdating at once; clearing it later
  // would lose that permission and leave the loop below waiting.
  updatingPermitted_ = false;
  MakeUpdateList();
  if (totalSize_ != 0) {
    OnUpdateNeeded.Invoke(totalSize_);
    while (!updatingPermitted_) co_await engine::NextFrame{};
  }
  // Ten bundles get six chains, three get three. An empty list still gets one call, which finds 0
  // of 0 done and goes straight to Merge.
  for (int chain = std::clamp(CountToUpdate(), 1, MaxDownloader); chain > 0; --chain) UpdateFile();
}

void BundleUpdater::MakeUpdateList() {
  const auto local = catalog_.LocalVersionConfig().CreateDictionary();
  for (const BundleInfo& bundle : remoteVersionConfig_.Bundles) {
    const auto namesake = local.find(bundle.Name);
    if (namesake != local.end() && namesake->second.MD5 == bundle.MD5) continue;
    // A download reaches this path only after its digest matched, so a file found here is taken as
    // finished in an earlier attempt. It adds nothing to the total size.
    if (files::Exists(catalog_.GetUpdatedPath(bundle, remoteVersionConfig_))) continue;
    updateList_.push_back(bundle);
    totalSize_ += bundle.Size;
  }
}

// Gives a chain its next bundle or lets it end. When the list is used up but other downloads still
// run, nothing happens. After a failed bundle the finished count cannot reach the list size, so no
// merge follows.
void BundleUpdater::UpdateFile() {
  if (updatingIndex_ < CountToUpdate())
    StartRoutine(DownloadUpdateFileHandler(updateList_[updatingIndex_++]));
  else if (numBundlesUpdated_ == CountToUpdate())
    FinishUpdate(Merge());
}

// The bundle is taken by value, so the routine has its own copy across the waits.
engine::Routine BundleUpdater::DownloadUpdateFileHandler(BundleInfo bundle) {
  OnOneUpdateStart.Invoke(Report(bundle.Name, 0, bundle.Size));
  const std::filesystem::path target = catalog_.GetUpdatedPath(bundle, remoteVersionConfig_);
  // An incomplete file must not lie at the target, where MakeUpdateList would take it for a
  // finished one.
  const std::filesystem::path temporary = target.string() + ".tmp";
  // The "/../" leads from the version file to its folder: "p/vc.bytes/../x.bytes" means
  // "p/x.bytes".
  const auto request = WebRequest::Create(
      engine::HttpMethod::Get,
      remoteVersionFileURL_ + "/../" + EscapePath(bundle.GetUpdatedBundleName()) + BundleCatalog::Suffix);
  request->SetDownloadFile(temporary);
  request->SetTimeout(DownloadTimeOut);
  request->Send();
  // Listed while it runs, so that StopDownloads can abort it and delete its temporary file.
  downloads_.push_back(request);
  do co_await engine::NextFrame{};
  while (!request->IsDone());
  std::erase(downloads_, request);

  UpdateInfo report = Report(bundle.Name, bundle.Size, bundle.Size);
  // With 300 bytes done before and a bundle of 200, the report says 500, although the bundle is
  // not yet in numBundleUpdated.
  report.totalSizeUpdated += bundle.Size;
  if (!request->Succeeded()) {
    // Only this chain ends; what the others bring is kept for the next attempt.
    engine::Log::Warning("Hot update failed: bundle " + bundle.Name + " did not arrive");
    co_return OnUpdateFailed.Invoke(report);
  }
  totalSizeUpdated_ += bundle.Size;
  const bool verified = FileHasDigest(temporary, bundle.MD5);
  if (!verified || !files::Move(temporary, target)) {
    files::Delete(temporary);
    engine::Log::Error("Hot update failed: bundle " + bundle.Name +
                       (verified ? " cannot be moved into place" : " does not have the listed digest"));
    // A wrong digest or a failed move ends the other chains too, unlike a bundle that did not
    // arrive.
    StopDownloads();
    co_return OnUpdateFailed.Invoke(report);
  }
  // Counted before UpdateFile, whose test for the merge has to include this bundle.
  ++numBundlesUpdated_;
  OnOneUpdated.Invoke(report);
  UpdateFile();
}

// Lays the remote entries over the local ones: local a and b with remote b and c give a, the
// remote b, and c. When it returns false, the old version stays in use.
bool BundleUpdater::Merge() {
  VersionConfig merged = catalog_.LocalVersionConfig();
  merged.VersionNum = remoteVersionConfig_.VersionNum;
  merged.BundleRelativePath = remoteVersionConfig_.BundleRelativePath;  // where the new files were put
  for (const BundleInfo& bundle : remoteVersionConfig_.Bundles) {
    if (BundleInfo* namesake = merged.Find(bundle.Name))
      *namesake = bundle;
    else
      merged.Bundles.push_back(bundle);
  }
  // Mended, unless the remote file lacks a bundle that was marked; the next start asks again for that one.
  merged.NeedFixBundles =
      std::ranges::any_of(merged.Bundles, [](const BundleInfo& bundle) { return bundle.MD5 == kBlankMd5; });
  // Earlier downloads follow a change of folder. They are copied: the old version must hold until the save.
  for (const BundleInfo& bundle : merged.Bundles) {
    // If the folder has not changed, both paths are equal and the next line skips the bundle.
    const auto from = catalog_.GetUpdatedPath(bundle), to = catalog_.GetUpdatedPath(bundle, merged);
    if (files::Exists(to) || !files::Exists(from)) continue;
    const auto bytes = files::Read(from);
    if (!bytes || !files::Write(to, *bytes)) {
      engine::Log::Error("Hot update failed: cannot write " + to.string());
      return false;
    }
  }
  return catalog_.SaveVersionConfig(merged);
}

UpdateInfo BundleUpdater::Report(const std::string& name, uint32_t sizeUpdated, uint32_t size) const {
  return {name, sizeUpdated, size, totalSizeUpdated_, totalSize_, numBundlesUpdated_, CountToUpdate()};
}

void BundleUpdater::FinishUpdate(bool succeed) { (succeed ? OnAllUpdated : OnUpdateFailed).Invoke(Report("", 1, 1)); }

void BundleUpdater::Fail(const std::string& why) {
  engine::Log::Warning("Hot update failed: " + why);
  FinishUpdate(false);
}

void BundleUpdater::StopDownloads() {
  // The routines stop before their requests are aborted, so none of them resumes to report the
  // abort as a failed download.
  StopAllRoutines();
  for (const auto& request : std::exchange(downloads_, {})) {
    request->Abort();
    files::Delete(request->Options().downloadFile);
  }
}

bool BundleUpdater::VerifyLocalBundles() {
  // Marks go into this copy and reach the catalog only after the loop.
  VersionConfig local = catalog_.LocalVersionConfig();
  const std::vector<BundleInfo> listed = remoteRead_ ? remoteVersionConfig_.Bundles : local.Bundles;
  bool intact = true, marked = false;
  UpdateInfo report{.bundleName = "", .numBundle = static_cast<int>(listed.size())};
  for (const BundleInfo& bundle : listed) {
    report.bundleName = bundle.Name;
    OnOneVerifying.Invoke(report);
    BundleInfo* namesake = local.Find(bundle.Name);
    const std::filesystem::path downloaded = catalog_.GetUpdatedPath(bundle);
    const auto file = files::Exists(downloaded) ? downloaded : catalog_.GetInPackagePath(bundle.Name);
    if (namesake && namesake->MD5 == kBlankMd5) {
      intact = false;  // marked at an earlier start; the packaged copy serves
    } else if (files::Exists(file) && !FileHasDigest(file, bundle.MD5)) {
      engine::Log::Error((file == downloaded
                              ? "Downloaded asset bundle file is damaged; the packaged copy serves until "
                                "it is fetched again: "
                              : "Asset bundle file does not have the listed digest and will be fetched: ") +
                         file.string());
      intact = false;
      files::Delete(downloaded);  // else the update would take it for a finished download, and loads would read it
      if (namesake) {
        // The blank digest differs from the one in the remote file, so MakeUpdateList selects the
        // bundle.
        namesake->MD5 = kBlankMd5;
        marked = true;
      }
    }
    OnOneVerified.Invoke(report);
    ++report.numBundleUpdated;
  }
  // This changes the config in memory; MarkDamagedBundles does the saving.
  if (marked) catalog_.Use(std::move(local));
  return intact;
}

bool BundleUpdater::MarkDamagedBundles() {
  if (VerifyLocalBundles()) return false;
  // Read only after the verification, which may have put blank digests in use; an earlier copy
  // would drop those marks.
  VersionConfig local = catalog_.LocalVersionConfig();
  local.NeedFixBundles = true;
  if (!catalog_.SaveVersionConfig(local)) catalog_.Use(std::move(local));  // for this run at least
  return true;
}

bool BundleUpdater::CheckHotfixBundles(const std::string& remoteVersionFileUrl) {
  if (!MarkDamagedBundles()) return false;
  // NeedFixBundles is set by now, which carries the update past its version comparison.
  CheckUpdate(remoteVersionFileUrl);
  return true;
}

// An entry already listed takes over just these three values and keeps its others, such as
// Dependency; a new one is added whole. The version number stays as it is.
bool BundleUpdater::UpdateLocalVersionConfig(const BundleInfo& downloadedBundle) {
  VersionConfig local = catalog_.LocalVersionConfig();
  if (BundleInfo* namesake = local.Find(downloadedBundle.Name)) {
    namesake->Size = downloadedBundle.Size;
    namesake->MD5 = downloadedBundle.MD5;
    namesake->Encrypted = downloadedBundle.Encrypted;
  } else {
    local.Bundles.push_back(downloadedBundle);
  }
  return catalog_.SaveVersionConfig(local);
}

}  // namespace shell
