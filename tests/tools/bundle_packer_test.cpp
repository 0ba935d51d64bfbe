/*
 * Packs small file trees into bundles and checks the package written to disk against the version
 * data returned. Each tree is written to a temporary folder, loaded into a bundle set and packed.
 * One test reads a bundle back and repeats the packing, the other feeds in trees that must be
 * refused.
 */
#include "packbundles/bundle_packer.h"

#include <gmock/gmock.h>

#include "engine/files.h"
#include "support/headless_engine.h"
#include "support/time_zone.h"

namespace {

using namespace testing_support;
namespace files = engine::files;
using Tree = std::map<std::string, std::string>;

shell::VersionConfig Pack(const Tree& tree, const std::filesystem::path& out) {
  // Declared before the set, so the folder outlives it and still exists while the package is
  // written.
  const TempDir source;
  for (const auto& [name, content] : tree) {
    files::Write(source.Path() / name, content);
  }
  tools::BundleSet set;
  set.AddFolder(source.Path());
  return set.WritePackage(out);
}

TEST(BundlePacker, EachFolderBecomesABundleWhoseBytesDependOnItsFilesAlone) {
  const Tree tree{{"bundles.json", R"({"VersionNum": 4, "Bundles": {"ui/home": {"Dependency": ["ui"]}}})"},
                  {"ui/a.txt", "a"},
                  {"ui/home/b.txt", "b"},
                  {"ui/home/.hidden", "x"}};
  const TempDir out;
  const shell::VersionConfig config = Pack(tree, out.Path());
  EXPECT_EQ(files::Read(out.Path() / "publish/vc.bytes"), config.ToJson());
  EXPECT_EQ(config.VersionNum, 4);
  ASSERT_EQ(config.Bundles.size(), 2u);
  const shell::BundleInfo& home = config.Bundles[1];
  EXPECT_EQ(home.Dependency, std::vector<std::string>{"ui"});

  const std::string bytes = *files::Read(out.Path() / "publish/ui/home.bytes");
  EXPECT_EQ(home.Size, bytes.size());
  EXPECT_EQ(home.MD5, shell::BundleInfo::EncryptMD5(bytes));
  const auto bundle = engine::AssetBundle::FromMemory("ui/home", bytes);
  EXPECT_EQ(bundle->ReadBytes("b"), "b");
  // Hidden files are left out, and a.txt belongs to the parent folder's bundle, not to this one.
  EXPECT_FALSE(bundle->ReadBytes(".hidden") || bundle->ReadBytes("a"));

  // The files are written afresh under another zone, so neither their times nor the local clock
  // may affect the bundles.
  const ScopedTimeZone elsewhere("Asia/Kolkata");
  EXPECT_EQ(Pack(tree, out.Path()).Bundles, config.Bundles);
}

TEST(BundlePacker, RefusesASetThatTheGameCouldNotUse) {
  // The second case clashes because assets go by name without extension: a.txt and a.png would
  // both be "a".
  const std::pair<Tree, const char*> kCases[] = {
      {{{"loose.txt", ""}}, "lies in no bundle folder"},
      {{{"ui/a.txt", ""}, {"ui/a.png", ""}}, "two assets"},
      {{{"ui/a.txt", ""}, {"bundles.json", "{"}}, "bundles.json"},
      {{{"ui/a.txt", ""}, {"bundles.json", R"({"Bundles": {"ui": {"Dependency": ["x"]}}})"}}, "unknown bundle x"},
      {{{"ui/a.txt", ""}, {"bundles.json", R"({"Bundles": {"ui": {"Encrypted": true}}})"}}, "no key"},
      {{{"ui/a.txt", ""}, {"bundles.json", R"({"Bundles": {"typo": {}}})"}}, "typo has no files"},
  };
  for (const auto& [tree, message] : kCases) {
    // A new folder for each case, so that no version file from an earlier one can be found.
    const TempDir out;
    EXPECT_THAT([&] { Pack(tree, out.Path()); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    // A refused set must not leave a version file behind.
    EXPECT_FALSE(files::Exists(out.Path() / "publish/vc.bytes"));
  }
}

}  // namespace
