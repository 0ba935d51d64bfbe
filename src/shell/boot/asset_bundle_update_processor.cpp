/*
 * Compares the version number on the patch server with the local bundles and, when an update is
 * due, runs it before the rest of the startup chain. LoadVersionInfo makes the comparison and
 * pushes CheckUpdate on the LoadingManager as a process of its own. CheckUpdate starts the
 * BundleUpdater and turns its events into progress through the private handlers. Without an
 * address, a network or a usable answer there is no update, and startup goes on.
 */
#include "shell/boot/asset_bundle_update_processor.h"

#include "engine/app_version.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/web/url.h"
#include "engine/web/web_request.h"
#include "foundation/http/service_settings.h"
#include "foundation/text/parse.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/bundle_updater.h"
#include "shell/boot/loading_manager.h"

namespace shell {
namespace {

constexpr double kVersionTimeOut = 3;

}  // namespace

std::string AssetBundleUpdateProcessor::GetUpdateServerRoot() {
  std::string base = engine::Service<engine::Settings>().Get("PatchUrl", foundation::ServiceSettings::Url("/patch/"));
  if (base.empty()) return {};
  if (!base.ends_with('/')) base += '/';
  return base + "android/" + engine::kAppVersion + "/";
}

LoadingStep AssetBundleUpdateProcessor::LoadVersionInfo() {
  engine::Engine& engine = engine::Engine::Current();
  const std::string root = GetUpdateServerRoot();
  if (root.empty() || !engine.GetDevice().NetworkReachable()) co_return;
  if (!engine::url::IsSecure(root)) {
    engine::Log::Error("Hot update refused: the patch address must be HTTPS unless it is on this machine");
    co_return;
  }

  const auto request = engine::WebRequest::Create(engine::HttpMethod::Get, root + "version.txt");
  request->SetTimeout(kVersionTimeOut);
  request->Send();
  // The loop keeps its own deadline next to the request's time-out, so the step stops waiting
  // after 3 seconds even if the request has not ended.
  for (const double deadline = engine.WallSeconds() + kVersionTimeOut;
       !request->IsDone() && engine.WallSeconds() < deadline;)
    co_yield request->Progress();

  const auto remoteVersion = request->Succeeded() ? foundation::TryParseInt(request->Response()->text) : std::nullopt;
  // Without a number from the server nothing is fetched, not even for damaged bundles. With local
  // version 12, a remote 13 starts an update, while a remote 12 does so only for damaged bundles.
  const AssetBundleManager& bundles = AssetBundleManager::Instance();
  // Bundles that start-up found damaged are fetched again whatever the number.
  if (remoteVersion && (*remoteVersion > bundles.VersionNumber() || bundles.LocalVersionConfig().NeedFixBundles))
    LoadingManager::Instance().CreateLoadingProcess(CheckUpdate());
  // If an update was pushed, it is now on top, and this step resumes only after it has ended.
  co_yield 1;
}

LoadingStep AssetBundleUpdateProcessor::CheckUpdate() {
  co_yield 0;
  {
    // Its subscriptions end with it.
    AssetBundleUpdateProcessor processor;
    BundleUpdater& updater = AssetBundleManager::Instance().Updater();
    // The listeners go in before CheckUpdate, so that an event raised during that call is not
    // missed. Success and failure share a handler: either one ends the wait.
    updater.OnAllUpdated.AddListener(&processor, &AssetBundleUpdateProcessor::UpdateFinished);
    updater.OnUpdateFailed.AddListener(&processor, &AssetBundleUpdateProcessor::UpdateFinished);
    updater.OnUpdateNeeded.AddListener(&processor, &AssetBundleUpdateProcessor::OnUpdateNeeded);
    updater.OnOneUpdated.AddListener(&processor, &AssetBundleUpdateProcessor::OnOneUpdated);
    // The bundles that start-up found damaged are marked already (AssetBundleManager::Init).
    updater.CheckUpdate(GetUpdateServerRoot() + BundleCatalog::DefaultVersionFile);
    while (!processor.updateFinished_) co_yield processor.updateProgress_;
  }
  co_yield 1;
}

void AssetBundleUpdateProcessor::OnUpdateNeeded(uint32_t /*totalSize*/) {
  AssetBundleManager::Instance().Updater().StartUpdating();
  updateProgress_ = 0;
}

void AssetBundleUpdateProcessor::OnOneUpdated(const UpdateInfo& info) {
  // 3 of 12 units updated gives 0.25; the test keeps a total of 0 out of the division.
  updateProgress_ =
      info.totalSize == 0 ? 0 : static_cast<float>(info.totalSizeUpdated) / static_cast<float>(info.totalSize);
}

}  // namespace shell
