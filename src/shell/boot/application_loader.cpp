/*
 * Builds the startup chain as a list of coroutines that do their work in pieces and yield a
 * progress from 0 to 1. StartLoading hands them to the LoadingManager, which runs them one after
 * the other and calls the callback after the last. The steps work through services and singletons,
 * so their order in GetLoaders carries the dependencies between them. Guest sign-in and store run
 * through WaitForOptionalWork, which stops waiting after a time limit; InitDataCenter and
 * LoadConfig wait without one.
 */
#include "shell/boot/application_loader.h"

#include "data/config/config_manager.h"
#include "data/config/data_cfg.h"
#include "data/data_manager.h"
#include "data/db.h"
#include "data/labels/user_label_getters.h"
#include "data/labels/user_label_manager.h"
#include "data/ports/analytics_port.h"
#include "data/records/ads_data.h"
#include "data/records/user.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/http/service_settings.h"
#include "foundation/pool/scene_object_pool.h"
#include "foundation/text/strings.h"
#include "foundation/time/time_manager.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/load_mgr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/boot/asset_bundle_update_processor.h"
#include "shell/boot/conversion_data.h"
#include "shell/boot/loading_manager.h"
#include "shell/boot/startup_hooks.h"
#include "shell/language/text_filter.h"
#include "shell/ports/login_port.h"
#include "shell/ports/sdk_port.h"
#include "shell/ports/store_port.h"
#include "shell/ui/scene_mgr.h"

namespace shell {
namespace {

using engine::Service;

// Seconds of the wall clock (Engine::WallSeconds) that the guest sign-in and the store may take.
constexpr double kOptionalWorkTimeOut = 2;

// Outlives a reload of the game.
struct StartedPlugIns {
  bool sdkInitialized = false;
  bool sdkADInitialized = false;
};

// Starts work and waits for it to call `done`, which stays safe to call after the time-out.
LoadingStep WaitForOptionalWork(void (*start)(std::function<void()> done)) {
  // Shared with the callback, which may come after this coroutine and its locals are gone; it then
  // sets a flag that nobody reads any more.
  const auto finished = std::make_shared<bool>(false);
  start([finished] { *finished = true; });
  const engine::Engine& engine = engine::Engine::Current();
  // A `start` that calls `done` at once skips the loop. Otherwise the step looks again on each
  // advance: after 0.5 of the 2 seconds it yields 0.25.
  for (const double begun = engine.WallSeconds(); !*finished;) {
    const double waited = engine.WallSeconds() - begun;
    if (waited >= kOptionalWorkTimeOut) break;
    co_yield static_cast<float>(std::min(waited / kOptionalWorkTimeOut, 1.0));
  }
  // Reached on completion and on time-out alike, so a time-out does not stop the chain.
  co_yield 1;
}

void SendTrackingPermission(const std::string& state) {
  Service<data::AnalyticsPort>().UserSet({{"AttActive", state}});
}

void ShowSignInMask(bool open) {
  if (open)
    SceneMgr::OpenWaiting(-1, 1);
  else
    SceneMgr::CloseWaiting();
}

void LoadWordList() {
  const auto words = Service<engine::Resources>().ReadBytes("WordsBlock");
  // A missing list is logged, and the loading step that called goes on without it.
  if (!words) return engine::Log::Error("resource not found: WordsBlock");
  // Line ends become a bare "\n" first, or words from a file with "\r\n" would keep a trailing
  // "\r" and not match typed text.
  TextFilterCenter::Default().LoadKeyWords(foundation::Split(foundation::Replace(*words, "\r\n", "\n"), '\n'));
}

}  // namespace

void ApplicationLoader::StartLoading(std::function<void()> callback) {
  LoadingManager::Instance().CreateLoadingProcess(GetLoaders(), std::move(callback));
}

std::vector<LoadingStep> ApplicationLoader::GetLoaders() {
  std::vector<LoadingStep> steps;
  // The LoadingManager runs the steps in this order. InitDataCenter goes first, as InitAdSDK reads
  // records of the DB it initializes; PostProcessData goes last, so its hooks run after the
  // configuration load has ended.
  steps.push_back(InitDataCenter());
  steps.push_back(InitSDKs());
  steps.push_back(AssetBundleUpdateProcessor::LoadVersionInfo());
  steps.push_back(InitLayers());
  steps.push_back(LoadPreloadAssetBundles());
  steps.push_back(LoginDataCenter());
  steps.push_back(InitAdSDK());
  steps.push_back(InitManagers());
  steps.push_back(InitUserlabel());
  steps.push_back(LoadConfig(&LoadingManager::Instance()));
  steps.push_back(InitIAP());
  steps.push_back(PostProcessData());
  return steps;
}

LoadingStep ApplicationLoader::InitDataCenter() {
  data::DB::Init();
  foundation::TimeManager::Instance().GetServerTime();
  data::DataManager::I().SetUrl(foundation::ServiceSettings::Url("/data"));
  Service<LoginPort>().Init();
  while (!Service<LoginPort>().InitEnded()) co_yield 0;
  // Not reached until the login port reports the end of its Init, so the hooks may rely on that.
  // The wait above has no time limit.
  StartupHooks::Run(StartupHook::PlayerDataReady);
  co_yield 1;
}

LoadingStep ApplicationLoader::InitSDKs() {
  // std::exchange returns the old flag and sets it in one go. After a reload of the game this step
  // therefore ends without a yield, which the LoadingManager counts as a finished step.
  if (std::exchange(Service<StartedPlugIns>().sdkInitialized, true)) co_return;
  Service<SdkPort>().InitUtilities(SendTrackingPermission);
  co_yield 0.2f;
  Service<SdkPort>().InitHelperAndAnalytics();
  co_yield 0.4f;
  Service<SdkPort>().InitAttribution(OnConversionDataSuccess);
  co_yield 0.6f;
  Service<SdkPort>().InitSocialServices();
  InitAdQuality();
  co_yield 1;
}

void ApplicationLoader::InitAdQuality() {
  Service<SdkPort>().InitAdQuality(Service<engine::Settings>().Get("IronsourceSetting.AppID"),
                                   engine::Engine::Current().GetDevice().UniqueId(), false, 3);
}

LoadingStep ApplicationLoader::InitLayers() {
  LayerManager::Instance().CreateLayer(LayerEnum::Popup, std::make_unique<StackLayerController>());
  co_yield 0.5f;
  LayerManager::Instance().CreateLayer(LayerEnum::Tip, std::make_unique<DefaultLayerController>());
  Service<LoginPort>().SetOpenMask(ShowSignInMask);
  co_yield 1;
}

LoadingStep ApplicationLoader::LoadPreloadAssetBundles() {
  // The renderer has its programs built in; a bundle set need not bring any.
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  if (bundles.AssetBundleExists("shaders")) bundles.LoadAssetBundle("shaders", true);
  co_yield 0.3f;
  LoadWordList();
  co_yield 1;
}

LoadingStep ApplicationLoader::LoginDataCenter() {
  return WaitForOptionalWork([](std::function<void()> done) {
    // A player who needs no guest sign-in costs no wait: `done` is called before the loop makes
    // its first check.
    if (!data::DataManager::I().NeedsGuestSignIn())
      done();
    else
      Service<LoginPort>().LoginAsGuest(std::move(done));
  });
}

LoadingStep ApplicationLoader::InitAdSDK() {
  if (std::exchange(Service<StartedPlugIns>().sdkADInitialized, true)) co_return;
  // The analytics step that counts today's start comes later: the ads hear today's count already.
  Service<SdkPort>().InitAds(data::DB::AdsData().PlayDaysToday(), data::DB::User().IsPayingUsers(), "Ironsource");
  co_yield 1;
}

LoadingStep ApplicationLoader::InitManagers() {
  AudioMgr::I().Init();
  co_yield 0.3f;
  Service<SdkPort>().InitLogEvent();
  co_yield 0.6f;
  Service<SdkPort>().InitLogEventLogin();
  co_yield 1;
}

LoadingStep ApplicationLoader::InitUserlabel() {
  // The refresh goes first, because the next call sends the labels as they stand.
  data::RefreshUserLabels();
  UpdateUserSetLabelInfo();
  co_yield 1;
}

void ApplicationLoader::UpdateUserSetLabelInfo() {
  const auto& labels = data::UserLabelManager::Instance();
  data::AnalyticsPort::Properties properties;
  for (const auto& [field, value] : labels.Labels().Labels())
    properties.emplace_back("Label_" + field, data::LabelText(value));
  // Sent even when no rule matched, then with an empty name.
  properties.emplace_back("group", labels.MatchedRule() ? labels.MatchedRule()->Name() : "");
  Service<data::AnalyticsPort>().UserSet(properties);
}

LoadingStep ApplicationLoader::LoadConfig(engine::Component* runner) {
  // The load runs as a routine of `runner`, and this step only polls its handle. DataCfg::Init and
  // the hooks below must stay behind the wait, since they come after the configuration is in.
  const engine::RoutineHandle load = runner->StartRoutine(data::ConfigManager::Instance().LoadConfigs());
  while (load.Running()) co_yield 0;
  data::DataCfg::Init();
  StartupHooks::Run(StartupHook::ConstantsReady);
  StartupHooks::Run(StartupHook::SkinSystem);
  co_yield 1;
}

LoadingStep ApplicationLoader::InitIAP() {
  return WaitForOptionalWork([](std::function<void()> done) {
    Service<StorePort>().Init([done](bool success) {
      // `done` comes first, so the query for incomplete purchases does not hold up the chain. The
      // query is also made when the store answers only after the time-out.
      done();
      if (success) Service<StorePort>().QueryIncompletePurchase();
    });
  });
}

LoadingStep ApplicationLoader::PostProcessData() {
  // A template that cannot be loaded is skipped, and the loop goes on to the next.
  for (const char* path : {"Effect/CollectEffect", "Effect/FromQuestionMarkBlockToNoneEffect"})
    if (auto effect = LoadMgr::Load<engine::Template>(path))
      foundation::SceneObjectPool::Instance().RegisterTemplate(std::move(effect));
  StartupHooks::Run(StartupHook::StarActivityRank);
  StartupHooks::Run(StartupHook::AdRewardBox);
  StartupHooks::Run(StartupHook::BattlePass);
  Service<SdkPort>().InitTrackEventData();
  StartupHooks::Run(StartupHook::HardDifficulty);
  StartupHooks::Run(StartupHook::MonthIssue);
  co_yield 1;
}

}  // namespace shell
