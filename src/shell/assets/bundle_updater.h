#pragma once
// The update half of the bundle manager: downloads the changed bundles of a remote version file and then, only when
// all of them are in place, puts that version in use. A component of its own, so that stopping its routines never
// touches a bundle load.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/ui_event.h"
#include "shell/assets/bundle_catalog.h"

namespace engine {
class WebRequest;
}

namespace shell {

struct UpdateInfo {
  std::string bundleName;  // empty in the final report
  uint32_t bundleSizeUpdated = 0;
  uint32_t bundleSize = 0;
  uint32_t totalSizeUpdated = 0;
  uint32_t totalSize = 0;
  int numBundleUpdated = 0;  // finished before this report
  int numBundle = 0;
};

class BundleUpdater : public engine::Component {
 public:
  static constexpr int MaxDownloader = 6;
  // Seconds of the wall clock (Engine::WallSeconds).
  static constexpr double RemoteVersionLoadTimeOut = 5;
  static constexpr double DownloadTimeOut = 60;

  explicit BundleUpdater(BundleCatalog& catalog) : catalog_(catalog) {}

  engine::UiEvent<uint32_t> OnUpdateNeeded;  // the total size; the downloads wait for StartUpdating
  engine::UiEvent<const UpdateInfo&> OnOneUpdateStart, OnOneUpdated, OnAllUpdated, OnUpdateFailed, OnOneVerifying,
      OnOneVerified;
  engine::UiEvent<const UpdateInfo&> OnOneUpdating;  // never raised: progress moves by whole bundles

  // The address of the remote version file, without its suffix. Ends any earlier update.
  void CheckUpdate(const std::string& remoteVersionFileUrl);
  void StartUpdating() { updatingPermitted_ = true; }
  int CountToUpdate() const { return static_cast<int>(updateList_.size()); }

  // Compares the stored files with the remote file last read, or with the version file in use before one is, and
  // marks those that differ for download: a damaged download is deleted, so that the packaged copy serves until
  // the new one arrives. False when any file differs or waits for its download.
  bool VerifyLocalBundles();
  // VerifyLocalBundles, and when it fails notes in the version file that the bundles need fixing. True then.
  bool MarkDamagedBundles();
  // Fetches again what MarkDamagedBundles finds; true when it started that.
  bool CheckHotfixBundles(const std::string& remoteVersionFileUrl);
  bool UpdateLocalVersionConfig(const BundleInfo& downloadedBundle);
  static bool CheckByteMd5(std::string_view bytes, const std::string& md5);
  void ResetUpdateStatusFields();

 private:
  engine::Routine LoadRemoteVersionFile();
  void MakeUpdateList();
  void UpdateFile();
  engine::Routine DownloadUpdateFileHandler(BundleInfo bundle);
  bool Merge();
  void FinishUpdate(bool succeed);
  void Fail(const std::string& why);
  void StopDownloads();
  UpdateInfo Report(const std::string& name, uint32_t sizeUpdated, uint32_t size) const;

  BundleCatalog& catalog_;
  std::string remoteVersionFileURL_;
  VersionConfig remoteVersionConfig_;
  bool remoteRead_ = false;
  std::vector<BundleInfo> updateList_;
  std::vector<std::shared_ptr<engine::WebRequest>> downloads_;
  bool updatingPermitted_ = false;
  int updatingIndex_ = 0;
  int numBundlesUpdated_ = 0;
  uint32_t totalSize_ = 0;
  uint32_t totalSizeUpdated_ = 0;
};

}  // namespace shell
