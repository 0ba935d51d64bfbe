/*
 * Checks how bundles are loaded, counted and unloaded, and how the helpers built on them keep the
 * same count. A small package with known dependencies is started for each test, and Frames drives
 * the asynchronous loads, which don't finish before the engine has run. The tests mostly compare
 * reference counts, because a bundle and the bundles it depends on stay loaded exactly as long as
 * those counts say. Log lines are checked too, since a failed load returns nothing and reports its
 * reason there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "foundation/helpers/local_file.h"
#include "shell/assets/asset_bundle_recorder.h"
#include "shell/assets/asset_bundle_utils.h"
#include "shell/assets/asset_components.h"
#include "shell/assets/asset_ref.h"
#include "shell/assets/load_mgr.h"
#include "support/log_capture.h"
#include "support/packed_bundles.h"

namespace {

using namespace shell;
using namespace testing_support;
using engine::Resources;
using engine::Service;
using engine::TextAsset;
namespace files = engine::files;

// Counts gives the state of the chain in one vector, so a reference leaked or returned twice
// anywhere along it shows in a single comparison.
class BundleManager : public testing::Test, public PackedBundles {
 protected:
  // Home needs skin and base, and skin needs base, so base is reached by two ways. The package
  // must be filled before Start, which makes the manager from it.
  void SetUp() override {
    package.cipherKey = "0123456789abcdef";
    package.bundles = {{"base", TextBundle("base")},
                       {"ui/skin", TextBundle("skin", {"base"})},
                       {"ui/home", TextBundle("home", {"ui/skin", "base"})},
                       {"secret", {{{"a.txt", "hidden"}}, {"base"}, true}},
                       {"voice.en", TextBundle("hello")},
                       {"many", {{{"a.txt", "1"}, {"a.part.txt", "2"}, {"ab.txt", "3"}, {"pic.png", ""}}, {}}},
                       {"resources", {{{"Words.txt", "words"}, {"Table.json", "[1]"}}, {}}}};
    Start();
  }

  // The references on home, skin and base.
  static std::vector<int> Counts() {
    return {Bundles().ReferenceCount("ui/home"), Bundles().ReferenceCount("ui/skin"), Bundles().ReferenceCount("base")};
  }
  const std::vector<int> kNone{0, 0, 0};
  LogCapture log;
};

TEST_F(BundleManager, TheLastReleaseUnloadsABundleAndGivesItsDependenciesBackOnce) {
  const auto bundle = Bundles().LoadAssetBundle("ui/home");
  EXPECT_EQ(Bundles().LoadAssetBundle("ui/home"), bundle);
  Bundles().LoadAssetBundle("ui/home");
  Bundles().LoadAssetBundle("base");
  // Home has its three loads. Skin is held once by home, however often home is loaded. Base is
  // held by home, by skin and by its own load, which makes three.
  EXPECT_EQ(Counts(), (std::vector{3, 1, 3}));

  Bundles().UnloadAssetBundle("ui/home", 2);
  EXPECT_FALSE(bundle->Unloaded());
  Bundles().UnloadAssetBundle("ui/home");
  EXPECT_TRUE(bundle->Unloaded());
  // One release too many. It must do nothing, or base would lose the reference of its own load and
  // fall to 0.
  Bundles().UnloadAssetBundle("ui/home");
  EXPECT_EQ(Counts(), (std::vector{0, 0, 1}));
}

TEST_F(BundleManager, PersistentBundlesOutliveEveryRelease) {
  const auto skin = Bundles().LoadAssetBundle("ui/skin");
  // Asking for persistence on a later load is enough, even though the bundle is already there.
  Bundles().LoadAssetBundle("ui/skin", true);
  const auto many = Bundles().LoadAssetBundle("many");
  // Five releases against two loads still leave the bundle in place.
  Bundles().UnloadAssetBundle("ui/skin", 5);
  // False spares the persistent bundles, and true below takes them as well.
  Bundles().UnloadAllAssetBundles(false);
  EXPECT_FALSE(skin->Unloaded());
  EXPECT_TRUE(many->Unloaded());
  Bundles().UnloadAllAssetBundles(true);
  EXPECT_TRUE(skin->Unloaded());
}

TEST_F(BundleManager, AFailedLoadHoldsNothingAndCanBeTriedAgain) {
  EXPECT_FALSE(Bundles().LoadAssetBundle("nowhere"));
  EXPECT_TRUE(log.Contains("Asset bundle loading error! Bundle info not found for name:nowhere"));
  // The enciphered bundle exists, but inside the package it can't be read synchronously.
  EXPECT_FALSE(Bundles().LoadAssetBundle("secret"));
  EXPECT_TRUE(log.Contains("In package asset bundle cannot be loaded synchronously. Bundle name: secret"));

  const auto file = Bundles().GetInPackagePath("ui/home");
  // Kept so that the same file can be restored below, where the load must succeed after the two
  // failures.
  const std::string intact = *files::Read(file);
  files::Write(file, "not an archive");
  EXPECT_FALSE(Bundles().LoadAssetBundle("ui/home"));
  // The references on skin and base were given back too when home itself couldn't be opened.
  EXPECT_EQ(Counts(), kNone);
  const auto load = Bundles().LoadAssetAsync<TextAsset>("ui/home", "a");
  Frames(8);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(load->bundle);
  EXPECT_EQ(Counts(), kNone);

  files::Write(file, intact);
  EXPECT_EQ(TextOf("ui/home"), "home");
}

TEST_F(BundleManager, AnEncipheredBundleLoadsAsynchronouslyOrOnceDownloaded) {
  const auto first = Bundles().LoadAssetAsync<TextAsset>("secret", "a");
  const auto second = Bundles().LoadAssetAsync<TextAsset>("secret", "a");
  Frames(6);
  ASSERT_TRUE(first->asset && second->asset);
  EXPECT_EQ(first->asset->text, "hidden");
  // Two loads of the same asset count as two references on its bundle.
  EXPECT_EQ(Bundles().ReferenceCount("secret"), 2);
  Bundles().UnloadAssetBundle("secret", 2);

  // The same enciphered file loads synchronously once it lies at the path for downloaded bundles.
  files::Move(Bundles().GetInPackagePath("secret"), Bundles().GetUpdatedPath(*Bundles().GetBundleInfo("secret")));
  EXPECT_EQ(TextOf("secret"), "hidden");
  // With another key the text can't be recovered, and the load ends with nothing.
  Bundles().Init("publish/vc", "the wrong key");
  EXPECT_EQ(TextOf("secret"), "(none)");
}

TEST_F(BundleManager, LoadsOfOneFrameShareOneReadOfTheFile) {
  const auto first = Bundles().LoadAssetAsync<TextAsset>("ui/home", "a");
  const auto second = Bundles().LoadAssetBundleAsync("ui/home");
  EXPECT_FALSE(first->IsDone() || second->IsDone());
  // A synchronous load in the middle of the asynchronous ones finishes the bundle at once, and the
  // others must receive this same object.
  const auto joined = Bundles().LoadAssetBundle("ui/home");
  Frames(8);
  ASSERT_TRUE(first->IsDone() && second->IsDone() && joined);
  EXPECT_EQ(first->bundle, joined);
  EXPECT_EQ(second->bundle, joined);
  // Two asynchronous loads and one synchronous make three on home. Skin is held by home, and base
  // by home and skin.
  EXPECT_EQ(Counts(), (std::vector{3, 1, 2}));
}

TEST_F(BundleManager, ABundleReleasedWhileLoadingEndsWithoutABundle) {
  // Releases the load before its first frame and then at two later stages, since each stage has
  // something different to undo.
  for (const int framesBeforeRelease : {0, 1, 2}) {
    const auto load = Bundles().LoadAssetBundleAsync("ui/home");
    Frames(framesBeforeRelease);
    Bundles().UnloadAssetBundle("ui/home");
    Frames(8);
    // The operation must still end, or code that waits for it would wait forever.
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->bundle);
    EXPECT_EQ(Counts(), kNone);
  }
}

// Skin loads while base is broken, so it holds no reference on base and has none to give back
// later.
TEST_F(BundleManager, ADependencyThatFailedIsNotReleasedFromALaterHolder) {
  const auto file = Bundles().GetInPackagePath("base");
  const std::string intact = *files::Read(file);
  files::Write(file, "not an archive");
  Bundles().LoadAssetBundleAsync("base");
  Bundles().LoadAssetBundleAsync("ui/skin");
  Frames(4);
  files::Write(file, intact);
  // This reference belongs to another holder. If releasing skin counted base down regardless, the
  // last number would be 0 instead of 1.
  Bundles().LoadAssetBundle("base");
  Bundles().UnloadAssetBundle("ui/skin");
  EXPECT_EQ(Counts(), (std::vector{0, 0, 1}));
}

TEST_F(BundleManager, ABundleMadeElsewhereIsCachedUnlessItsNameHasOne) {
  const auto make = [] {
    return engine::AssetBundle::FromMemory("made", *engine::AssetBundle::Pack({{"a.txt", "x"}}));
  };
  const auto made = make(), early = make();
  Bundles().CacheAssetBundle("made", made, false);
  // The cache keeps the first bundle, returns it in place of the second and logs the duplicate.
  EXPECT_EQ(Bundles().CacheAssetBundle("made", make(), false), made);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Cache asset bundle duplicated! name:made"});
  Bundles().UnloadAssetBundle("made");
  EXPECT_TRUE(made->Unloaded());

  const auto load = Bundles().LoadAssetBundleAsync("base");
  // Cached while the load of the same name is still running. The load takes this bundle, and the
  // count stays at the load's own reference.
  Bundles().CacheAssetBundle("base", early, false);
  Frames(3);
  EXPECT_EQ(load->bundle, early);
  EXPECT_EQ(Bundles().ReferenceCount("base"), 1);
}

TEST_F(BundleManager, TheSweepFreesOnlyTheAssetsThatNobodyHolds) {
  const auto held = Bundles().LoadAsset<TextAsset>("many", "a");
  // A weak pointer doesn't keep the asset alive. That it hasn't expired before the sweep shows
  // that the cache was holding it.
  const std::weak_ptr<TextAsset> unused = Bundles().LoadAsset<TextAsset>("many", "ab");
  ASSERT_FALSE(unused.expired());
  Bundles().UnloadUnusedAssets();
  EXPECT_TRUE(unused.expired());
  // The held asset survived the sweep, so loading it again gives the same object and not a second
  // copy.
  EXPECT_EQ(Bundles().LoadAsset<TextAsset>("many", "a"), held);
}

// Base now depends on home, which closes a circle. Following dependencies without noticing it
// would never end.
TEST_F(BundleManager, BundlesThatDependOnEachOtherStillLoad) {
  package.bundles["base"].dependencies = {"ui/home"};
  EXPECT_TRUE(Start().LoadAssetBundle("ui/home"));
  const auto load = Start().LoadAssetBundleAsync("ui/home");
  Frames(8);
  EXPECT_TRUE(load->bundle);
}

TEST_F(BundleManager, EveryAssetOperationEndsAndSaysWhatWasMissing) {
  const auto noAsset = Bundles().LoadAssetAsync<TextAsset>("base", "b");
  const auto noBundle = Bundles().LoadAssetAsync<TextAsset>("nowhere", "a");
  const auto all = Bundles().LoadAllAssetsAsync<TextAsset>("many");
  const auto family = Bundles().LoadAssetWithSubAssetsAsync<TextAsset>("many", "a");
  const auto noSprites = Bundles().LoadAllAssetsAsync<engine::Sprite>("many");
  Frames(3);
  EXPECT_TRUE(noAsset->IsDone() && noBundle->IsDone() && noSprites->IsDone());
  EXPECT_FALSE(noAsset->asset || noBundle->asset);
  EXPECT_EQ(all->assets.size(), 3u);
  // The family of "a" is a.txt and a.part.txt. ab.txt begins with the same letter but isn't part
  // of it.
  EXPECT_EQ(family->assets.size(), 2u);
  EXPECT_TRUE(noSprites->assets.empty());
  // The missing bundle is reported before the missing asset although it was asked for second,
  // because the asset is looked up after its bundle has loaded. Finding no sprites is not an
  // error.
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{"Asset bundle loading asynchronous error! Bundle info not found by name: nowhere",
                                      "Asset loading failed bundle:base, asset:b"}));

  EXPECT_EQ(Bundles().LoadAllAssets<TextAsset>("many")->size(), 3u);
  EXPECT_FALSE(Bundles().LoadAssetWithSubAssets<TextAsset>("nowhere", "a"));
  EXPECT_TRUE(log.Contains("Asset bundle not exist with name nowhere"));
}

TEST_F(BundleManager, ALevelLoadsBesideOrInPlaceOfTheOpenScene) {
  engine->RegisterScene("Level", [&](engine::Scene&) { engine->CreateObject("FromLevel"); });
  engine->CreateObject("Earlier");
  // True adds the level to the open scene, so both objects exist. The asynchronous load below
  // passes false, which removes what was there before.
  Bundles().LoadLevel("base", "Level", true);
  EXPECT_TRUE(engine->Find("Earlier") && engine->Find("FromLevel"));
  const auto load = Bundles().LoadLevelAsync("ui/skin", "Level", false);
  Frames(6);
  EXPECT_TRUE(load->IsDone() && engine->Find("FromLevel"));
  EXPECT_FALSE(engine->Find("Earlier"));
}

TEST_F(BundleManager, ABaseNameResolvesToTheWantedLanguage) {
  // No bundle is called plain "voice". The name resolves to voice.en once the language is set.
  EXPECT_EQ(TextOf("voice"), "(none)");
  Bundles().SetLocalizeExtension("en");
  EXPECT_EQ(TextOf("voice"), "hello");
  // TextOf has given its reference back, so the resolved bundle is unloaded under its full name.
  EXPECT_FALSE(Bundles().GetCachedAssetBundle("voice.en"));
}

TEST_F(BundleManager, AssetPathsSplitAtTheLastSlash) {
  std::string bundle, asset;
  EXPECT_TRUE(AssetBundleUtils::ResolveAssetPath("config/tables/Level", bundle, asset));
  EXPECT_EQ(bundle + "+" + asset, "config/tables+Level");
  // Empty, blank, without a slash, and with nothing before the slash: each lacks a bundle or an
  // asset name.
  for (const char* bad : {"", "  ", "apple", "/apple"})
    EXPECT_FALSE(AssetBundleUtils::ResolveAssetPath(bad, bundle, asset)) << bad;
  EXPECT_EQ(AssetRef::Parse("model/fruit/apple")->AssetBundlePath(), "model/fruit");
  EXPECT_FALSE(AssetRef::Parse("apple") || AssetRef::Parse(" "));
}

TEST_F(BundleManager, TheUsersOfAnAssetRefShareOneBundleReference) {
  AssetRef ref("base", "a");
  EXPECT_EQ(ref.Load<TextAsset>(), ref.Load<TextAsset>());
  // The asset is there but has another type. This failed load adds no user, or the two releases
  // below wouldn't bring the count to 0.
  EXPECT_FALSE(ref.Load<engine::Sprite>());
  EXPECT_TRUE(log.Contains("AssetRef load type error! Bundle:base, Asset:a, Type:"));
  ref.Release();
  // Two users loaded the asset, so the first release keeps the shared reference and the second
  // returns it.
  EXPECT_EQ(Bundles().ReferenceCount("base"), 1);
  ref.Release();
  EXPECT_EQ(Bundles().ReferenceCount("base"), 0);
}

TEST_F(BundleManager, AnAssetRefNeverKeepsOrGivesBackAReferenceThatIsNotItsOwn) {
  Bundles().LoadAssetBundle("base");  // another holder
  AssetRef missing("base", "b"), ref("base", "a");
  EXPECT_FALSE(missing.Load<TextAsset>());
  // The bundle was found but the asset wasn't, so the reference taken for the attempt has been
  // returned and the other holder's one remains.
  EXPECT_EQ(Bundles().ReferenceCount("base"), 1);
  missing.Release();
  for (int round = 0; round < 2; ++round) {
    ref.Load<TextAsset>();
    EXPECT_EQ(Bundles().ReferenceCount("base"), 2);
    ref.Release();
    // An extra release does nothing. The second round shows that it also leaves the ref able to
    // load again.
    ref.Release();
    EXPECT_EQ(Bundles().ReferenceCount("base"), 1);
  }

  ref.Load<TextAsset>();
  // This takes away the ref's reference behind its back. The release that follows must notice, or
  // it would drop the reference of the new load.
  Bundles().UnloadAllAssetBundles(true);
  Bundles().LoadAssetBundle("base");
  ref.Release();
  EXPECT_EQ(Bundles().ReferenceCount("base"), 1);
}

TEST_F(BundleManager, ComponentsFillTheSceneAndReleaseWithTheirObject) {
  Service<Resources>().RegisterTemplate("base/Crate", [](engine::SceneObject&) {});
  const auto sprite = std::make_shared<engine::Sprite>(nullptr, glm::vec2(1), engine::Insets{}, "pic");
  Service<Resources>().Register("many/pic", sprite);
  engine::SceneObject* parent = engine->CreateObject("Parent");
  engine::SceneObject* host = parent->AddChild("Host");
  int finished = 0;
  host->AddComponent<TemplateInstantiator>("base", "Crate")->onFinish.AddListener([&] { ++finished; });
  // This template doesn't exist, so its listener stays silent and finished ends at 1.
  host->AddComponent<TemplateInstantiator>("base", "Missing")->onFinish.AddListener([&] { ++finished; });
  auto* image = host->AddComponent<engine::Image>();
  host->AddComponent<SpriteLoader>("many", "pic");
  Bundles().LoadAssetBundle("base");
  // Hands the reference from the load above to the host, which gives it back when it is destroyed.
  AssetBundleAutoReleaser::AutoReleaseAssetBundle(*host, "base");
  Frames(5);
  EXPECT_TRUE(parent->Find("Crate"));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(image->GetSprite(), sprite);

  engine->DestroyImmediate(host);
  // Destroying the host returned the references of all its components, so neither bundle is cached
  // any longer.
  EXPECT_FALSE(Bundles().GetCachedAssetBundle("base") || Bundles().GetCachedAssetBundle("many"));
}

TEST_F(BundleManager, PackageResourcesComeFromBundlesUnlessALocalFileReplacesThem) {
  EXPECT_EQ(Service<Resources>().ReadBytes("ui/skin/a"), "skin");
  EXPECT_EQ(LoadMgr::LoadText("Words", ".txt"), "words");
  EXPECT_EQ(LoadMgr::LoadJson("Table")->dump(), "[1]");
  // A local file of the same name takes precedence over the one in the bundle from now on.
  foundation::Util::File::WriteLocalText("Table.json", "[2]");
  EXPECT_EQ(LoadMgr::LoadJson("Table")->dump(), "[2]");
  EXPECT_FALSE(LoadMgr::LoadJson("Missing") || LoadMgr::LoadRes("Missing") || LoadMgr::LoadSprite("Missing"));
  // Missing resources give nothing and leave the log empty, unlike a file of the wrong shape
  // below.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(LoadMgr::LoadJson<std::vector<int>>("Table"), std::vector{2});
  EXPECT_FALSE(LoadMgr::LoadJson<std::string>("Table"));
  EXPECT_TRUE(log.Contains("Table has the wrong shape"));

  const auto sprite = std::make_shared<engine::Sprite>(nullptr, glm::vec2(1), engine::Insets{}, "coin");
  Service<Resources>().Register("Atlas", std::make_shared<LoadMgr::Atlas>(1, sprite));
  // Registering the atlas isn't enough for this lookup, which finds nothing before LoadAtlasSprite
  // has been called.
  EXPECT_FALSE(LoadMgr::FindSpriteFormBuffer("Atlas", "coin"));
  EXPECT_EQ(LoadMgr::LoadAtlasSprite("Atlas", "coin"), sprite);
  EXPECT_FALSE(LoadMgr::LoadAtlasSprite("Atlas", "star"));
}

}  // namespace
