/*
 * Drives a hot update end to end: the boot step compares version numbers with a local service, and
 * the updater fetches the bundles that differ and then saves the new list. Tests edit the patch
 * set, call Publish, then RunStep; Publish must follow the edits, because it writes the patch and
 * refreshes the config the tests index. Updater events are recorded as words in one list, so their
 * exact order can be compared. Restart plays a new launch over the data already on disk and clears
 * that list.
 */
#include <gtest/gtest.h>

#include "engine/app_version.h"
#include "engine/web/web_client.h"
#include "shell/assets/bundle_updater.h"
#include "shell/boot/asset_bundle_update_processor.h"
#include "shell/boot/loading_manager.h"
#include "support/game_service.h"
#include "support/log_capture.h"
#include "support/packed_bundles.h"
#include "support/web_wait.h"

namespace {

using namespace shell;
using namespace testing_support;
namespace files = engine::files;
using Events = std::vector<std::string>;

class HotUpdate : public testing::Test, public PackedBundles {
 protected:
  // The copy is made once all eight bundles are in, so an unedited patch differs from the package
  // in its version alone.
  void SetUp() override {
    for (int i = 0; i < 8; ++i) package.bundles[Name(i)] = TextBundle("old");
    patch = package;
    patch.version = 2;
    Restart();
  }

  static std::string Name(int i) { return "ui/b" + std::to_string(i); }
  void Change(int count) {
    for (int i = 0; i < count; ++i) patch.bundles[Name(i)] = TextBundle("new " + std::to_string(i));
  }
  std::filesystem::path PatchRoot() const { return service.PatchDir() / "android" / engine::kAppVersion; }
  void Publish() { remote = patch.WritePatch(PatchRoot()); }
  std::filesystem::path RemoteFile(int i) const {
    return PatchRoot() / "publish" / (remote.Bundles[i].GetUpdatedBundleName() + ".bytes");
  }

  // The listeners go on the updater that Start returns. Those added by a test itself do not carry
  // over a Restart.
  void Restart() {
    BundleUpdater& updater = Start().Updater();
    service.ApplySettings();
    events.clear();
    updater.OnUpdateNeeded.AddListener([this] { events.push_back("needed"); });
    updater.OnOneUpdateStart.AddListener([this] { events.push_back("start"); });
    updater.OnOneUpdated.AddListener([this] { events.push_back("one"); });
    updater.OnAllUpdated.AddListener([this] { events.push_back("all"); });
    updater.OnUpdateFailed.AddListener([this] { events.push_back("failed"); });
  }
  int Count(const char* event) const { return static_cast<int>(std::ranges::count(events, event)); }

  static void BeginStep() {
    LoadingManager::Instance().CreateLoadingProcess(AssetBundleUpdateProcessor::LoadVersionInfo());
  }
  // The end of loading need not be the end of web traffic, so the extra steps let late events
  // arrive before a test compares the list.
  void RunStep() {
    BeginStep();
    StepUntil([] { return !LoadingManager::Instance().IsLoading(); });
    SettleWeb();
    Frames(2);
  }
  // Finished downloads may already lie on disk, but without a saved version file none of them may
  // be served.
  void ExpectUntouched() {
    EXPECT_EQ(Bundles().VersionNumber(), 1);
    EXPECT_FALSE(files::Exists(Bundles().GetUpdatedVersionFilePath()));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(TextOf(Name(i)), "old");
  }

  GameService service;
  tools::BundleSet patch;
  VersionConfig remote;
  Events events;
  LogCapture log;
};

TEST_F(HotUpdate, NothingIsFetchedUnlessTheVersionTextIsALargerNumber) {
  Change(1);
  Publish();
  // 1 equals the installed version, 0 is below it, and 99999999999 exceeds the 32-bit limit of
  // 2147483647. None may raise even the failed event.
  for (const char* text : {"1", "0", "two", "", "99999999999"}) {
    files::Write(PatchRoot() / "version.txt", text);
    RunStep();
    EXPECT_EQ(events, Events{}) << text;
  }
  files::Delete(PatchRoot() / "version.txt");
  RunStep();
  ExpectUntouched();
}

TEST_F(HotUpdate, ALargerNumberWithTheSameListMergesWithoutDownloads) {
  Publish();
  RunStep();
  EXPECT_EQ(events, Events{"all"});
  EXPECT_EQ(Start().VersionNumber(), 2);
  EXPECT_EQ(TextOf(Name(0)), "old");
}

TEST_F(HotUpdate, EightBundlesStartSixThenTwoAndTheVersionIsSavedLast) {
  // Seven changes and one addition make eight downloads. The bundle erased from the patch must
  // stay usable from the package.
  Change(7);
  patch.bundles["added bundle"] = TextBundle("added", {Name(0)});
  patch.bundles.erase(Name(7));
  Publish();
  // A version file saved before the last bundle would, after a kill, name bundles that are not on
  // disk.
  Bundles().Updater().OnOneUpdated.AddListener(
      [&] { EXPECT_FALSE(files::Exists(Bundles().GetUpdatedVersionFilePath())); });
  RunStep();

  // Six downloads run at once. The first two completions each free a slot for one of the remaining
  // bundles; the last six leave nothing to start.
  EXPECT_EQ(events, (Events{"needed", "start", "start", "start", "start", "start", "start", "one", "start", "one",
                            "start", "one", "one", "one", "one", "one", "one", "all"}));
  EXPECT_EQ(TextOf(Name(3)), "new 3");
  EXPECT_EQ(Start().VersionNumber(), 2);
  EXPECT_EQ(TextOf("added bundle"), "added");
  EXPECT_EQ(TextOf(Name(7)), "old");
}

TEST_F(HotUpdate, ReportsCountTheDownloadedBytes) {
  Change(2);
  Publish();
  std::vector<float> shown;
  Bundles().Updater().OnOneUpdateStart.AddListener([&](const UpdateInfo& info) {
    EXPECT_EQ(info.totalSize, remote.Bundles[0].Size + remote.Bundles[1].Size);
    EXPECT_EQ(LoadingManager::Instance().Progress(), 0);
  });
  Bundles().Updater().OnOneUpdated.AddListener([&](const UpdateInfo& info) {
    shown.push_back(static_cast<float>(info.totalSizeUpdated) / info.totalSize);
    // The byte total already includes the bundle being reported, the count does not: the first
    // report has half the bytes and a count of 0.
    EXPECT_EQ(info.numBundleUpdated + 1u, shown.size());
  });
  RunStep();
  EXPECT_EQ(shown, (std::vector{0.5f, 1.f}));
}

TEST_F(HotUpdate, BundlesThatWereOpenServeTheNewVersionAndKeepTheirCounts) {
  Bundles().LoadAssetBundle(Name(0), true);
  Bundles().LoadAssetBundle(Name(1));
  Change(2);
  Publish();
  RunStep();
  EXPECT_EQ(TextOf(Name(0)), "new 0");
  EXPECT_EQ(TextOf(Name(1)), "new 1");
  EXPECT_EQ(Bundles().ReferenceCount(Name(1)), 1);
}

TEST_F(HotUpdate, ADigestMismatchChangesNothingAndSparesOtherLoads) {
  Change(8);
  Publish();
  files::Write(RemoteFile(0), "tampered");
  std::shared_ptr<LoadAssetOperation<engine::TextAsset>> unrelated;
  // Keeps a load of a bundle under way in every frame until the failure.
  BeginStep();
  // Each load is released before the next, so one reference is held at a time. The failing frame
  // returns early and leaves the newest load to be checked below.
  StepUntil([&] {
    if (Count("failed") > 0) return true;
    if (unrelated) Bundles().UnloadAssetBundle(Name(7));
    unrelated = Bundles().LoadAssetAsync<engine::TextAsset>(Name(7), "a");
    return false;
  });
  // Transfers under way may still end after the failure, but no further one may start.
  const int started = Count("start");
  SettleWeb();
  Frames(4);

  ASSERT_TRUE(unrelated->IsDone() && unrelated->asset);
  EXPECT_FALSE(LoadingManager::Instance().IsLoading());
  EXPECT_EQ(Count("start"), started);
  EXPECT_EQ(Count("all"), 0);
  const auto target = Bundles().GetUpdatedPath(remote.Bundles[0]);
  EXPECT_FALSE(files::Exists(target) || files::Exists(target.string() + ".tmp"));
  ExpectUntouched();
}

TEST_F(HotUpdate, AfterAFailedDownloadTheNextStartFetchesOnlyWhatIsMissing) {
  // Four downloads fit in the six slots, so all are under way when one fails and the other three
  // still finish.
  Change(3);
  patch.bundles["zadded"] = TextBundle("added");
  Publish();
  files::Delete(RemoteFile(1));
  RunStep();
  EXPECT_EQ(Count("failed"), 1);
  EXPECT_EQ(Count("one"), 3);
  ExpectUntouched();

  Publish();
  Restart();
  RunStep();
  EXPECT_EQ(events, (Events{"needed", "start", "one", "all"}));
  EXPECT_EQ(TextOf(Name(2)), "new 2");
}

TEST_F(HotUpdate, AnUpdateThatWasKilledResumesOnTheNextStart) {
  Change(8);
  Publish();
  BeginStep();
  StepUntil([&] { return Count("one") > 0; });
  // Several downloads can finish in one step, so the number is read here: with 2 finished, 6 must
  // start later.
  const int finished = Count("one");
  const std::string lastTarget = Bundles().GetUpdatedPath(remote.Bundles[7]);
  Restart();
  // What a kill in the middle of a transfer leaves.
  files::Write(lastTarget + ".tmp", "half a file");
  files::Write(lastTarget + ".tmp.part", "half a file");
  ExpectUntouched();

  RunStep();
  EXPECT_EQ(Count("start"), 8 - finished);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(TextOf(Name(i)), "new " + std::to_string(i));
}

TEST_F(HotUpdate, EveryBundleIsFoundAfterTheFolderChanges) {
  Change(1);
  Publish();
  RunStep();
  // Bundle 0 gets the text it already has, so only bundle 1 is fetched, and bundle 0 must still be
  // found in the old folder.
  Change(2);
  patch.version = 3;
  patch.bundleFolder = "moved/bundles";
  Publish();
  RunStep();

  EXPECT_EQ(Start().VersionNumber(), 3);
  EXPECT_EQ(TextOf(Name(0)), "new 0");  // downloaded into the old folder
  EXPECT_EQ(TextOf(Name(1)), "new 1");
  EXPECT_EQ(TextOf(Name(2)), "old");  // packaged
}

TEST_F(HotUpdate, ARemoteFileThatIsBrokenOrNamesAnUnsafePathFails) {
  Change(2);
  Publish();
  VersionConfig badName = remote, badFolder = remote;
  badName.Bundles[1].Name = "../../escape";
  badFolder.BundleRelativePath = "../..";
  // One refused entry among eight fails the whole update; merging the rest would leave a list with
  // a gap.
  for (const std::string& text : {badName.ToJson(), badFolder.ToJson(), std::string("<html>")}) {
    files::Write(PatchRoot() / "publish/vc.bytes", text);
    events.clear();
    RunStep();
    EXPECT_EQ(events, Events{"failed"});
  }
  ExpectUntouched();
}

TEST_F(HotUpdate, AVersionFileThatCannotBeSavedFailsTheUpdate) {
  Publish();
  // A non-empty directory at the version file's own path makes the save fail.
  files::MakeDirs(Bundles().GetUpdatedVersionFilePath() / "in the way");
  RunStep();
  EXPECT_EQ(events, Events{"failed"});
  EXPECT_EQ(Bundles().VersionNumber(), 1);
}

TEST_F(HotUpdate, NoRequestIsMadeOverPlainHttpToAnotherMachineOrWithoutANetwork) {
  const auto requests = [] { return engine::Service<engine::WebClient>().PendingCount(); };
  engine->GetDevice().SetNetworkReachable(false);
  EXPECT_FALSE(AssetBundleUpdateProcessor::LoadVersionInfo().Advance());

  engine->GetDevice().SetNetworkReachable(true);
  engine::Service<engine::Settings>().Set("PatchUrl", "http://patches.invalid/patch/");
  EXPECT_FALSE(AssetBundleUpdateProcessor::LoadVersionInfo().Advance());
  Bundles().Updater().CheckUpdate("http://patches.invalid/publish/vc");
  EXPECT_EQ(events, Events{"failed"});
  // One message is from the boot step, which ends without an event, and one from CheckUpdate,
  // which raises failed.
  EXPECT_EQ(log.Count("must be HTTPS"), 2);
  EXPECT_EQ(requests(), 0u);
}

TEST_F(HotUpdate, ASilentServerCostsThreeSecondsForTheNumberAndFiveForTheFile) {
  service.SetFrozen(true);
  BeginStep();
  // Six frames of 0.5 make the 3 seconds allowed for the number. For the file, nine frames are 4.5
  // seconds and the tenth reaches the limit of 5.
  Frames(6, 0.5);
  EXPECT_EQ(LoadingManager::Instance().Progress(), 0);
  Frames(2, 0.5);
  EXPECT_FALSE(LoadingManager::Instance().IsLoading());

  Bundles().Updater().CheckUpdate(AssetBundleUpdateProcessor::GetUpdateServerRoot() + "publish/vc");
  Frames(9, 0.5);
  EXPECT_EQ(events, Events{});
  Frames(1, 0.5);
  EXPECT_EQ(events, Events{"failed"});
}

// Headless frames are not paced: only the wall clock may end a wait for the service.
TEST_F(HotUpdate, TheWaitsForTheServiceCountTheWallClockNotFrames) {
  const auto wall = std::make_shared<double>(0);
  dynamic_cast<engine::HeadlessBackend&>(engine->GetBackend()).SetWallClock([wall] { return *wall; });
  Change(1);
  Publish();
  service.SetFrozen(true);
  BeginStep();
  // The clock stands at 0, so a wait that counted frames would have run out here.
  Frames(600);
  EXPECT_TRUE(LoadingManager::Instance().IsLoading());
  service.SetFrozen(false);
  StepUntil([] { return !LoadingManager::Instance().IsLoading(); });
  EXPECT_EQ(events, (Events{"needed", "start", "one", "all"}));
  EXPECT_EQ(TextOf(Name(0)), "new 0");

  service.SetFrozen(true);
  BeginStep();
  Frames(600);
  *wall = 2.9;
  Frames(1);
  EXPECT_TRUE(LoadingManager::Instance().IsLoading());
  *wall = 3;
  Frames(2);
  EXPECT_FALSE(LoadingManager::Instance().IsLoading());
}

TEST_F(HotUpdate, ADamagedDownloadGivesWayToThePackagedCopyAndIsFetchedWhenTheServiceCan) {
  Change(2);
  Publish();
  RunStep();
  const std::string downloaded = Bundles().GetUpdatedPath(remote.Bundles[0]).string();
  const std::string good = *files::Read(downloaded);
  const std::string otherBundle = *files::Read(Bundles().GetUpdatedPath(remote.Bundles[1]));
  // Random bytes keep the right size, and the other bundle is well formed and equally long, so
  // only a digest check catches it.
  const std::pair<const char*, std::string> damages[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"random bytes", std::string(good.size(), '\x9d')},
      {"empty", ""},
      {"another bundle's bytes", otherBundle},
  };
  for (const auto& [what, bytes] : damages) {
    SCOPED_TRACE(what);
    files::Write(downloaded, bytes);
    service.Stop();
    // The damaged path must be logged once in all; the second Restart finds the file already
    // deleted and adds nothing.
    const int named = log.Count(downloaded);
    Restart();
    RunStep();
    EXPECT_EQ(log.Count(downloaded), named + 1);
    EXPECT_FALSE(log.Contains("missing or damaged"));
    EXPECT_EQ(TextOf(Name(0)), "old");
    EXPECT_EQ(TextOf(Name(1)), "new 1");
    EXPECT_FALSE(files::Exists(downloaded));
    EXPECT_EQ(events, Events{});

    // Still waiting at the next start, with nothing more to say; then the service is back.
    Restart();
    EXPECT_EQ(log.Count(downloaded), named + 1);
    service.Start();
    // The version has not grown, so this fetch happens only because a repair is pending.
    RunStep();
    EXPECT_EQ(events, (Events{"needed", "start", "one", "all"}));
    EXPECT_EQ(TextOf(Name(0)), "new 0");
    EXPECT_EQ(*files::Read(downloaded), good);
    Restart();
    EXPECT_FALSE(Bundles().LocalVersionConfig().NeedFixBundles);
    EXPECT_EQ(TextOf(Name(0)), "new 0");
    RunStep();
    EXPECT_EQ(events, Events{});
  }
}

TEST_F(HotUpdate, AHotfixFetchesDamagedBundlesAgain) {
  Change(1);
  Publish();
  RunStep();
  BundleUpdater& updater = Bundles().Updater();
  EXPECT_TRUE(updater.VerifyLocalBundles());

  files::Write(Bundles().GetUpdatedPath(remote.Bundles[0]), "rotten");
  // Bundle 1 was never patched, so it is the packaged copy that gets damaged; the sound one comes
  // from the patch, with the old text.
  files::Write(Bundles().GetInPackagePath(Name(1)), "rotten");
  events.clear();
  updater.OnUpdateNeeded.AddListener([&] { updater.StartUpdating(); });
  updater.CheckHotfixBundles(AssetBundleUpdateProcessor::GetUpdateServerRoot() + "publish/vc");
  StepUntil([&] { return Count("all") + Count("failed") > 0; });
  EXPECT_EQ(Count("one"), 2);
  EXPECT_EQ(TextOf(Name(0)), "new 0");
  EXPECT_EQ(TextOf(Name(1)), "old");
}

}  // namespace
