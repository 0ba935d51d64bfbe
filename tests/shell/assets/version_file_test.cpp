/*
 * Pins the formats behind bundle versions: the XXTEA cipher, the JSON form of the version config,
 * and the choice between the packaged and the downloaded list. The parser tests separate two
 * outcomes: a bad entry is dropped and counted, while a malformed file or an unsafe folder yields
 * no config at all. The last group writes a finished download to disk and restarts to see which
 * list wins.
 */
#include <gtest/gtest.h>

#include "engine/app_version.h"
#include "shell/assets/xxtea.h"
#include "support/log_capture.h"
#include "support/packed_bundles.h"

namespace {

using namespace shell;
using namespace testing_support;
namespace files = engine::files;

const std::string kDigest = "0123456789abcdef0123456789abcdef";

TEST(Xxtea, MatchesAKnownAnswer) {
  // The 13 characters are padded to 16 bytes and a 4-byte length word is added, which gives 20.
  const std::string cipher("\x81\x34\xaf\x29\xac\xb4\xd3\x3a\x44\x5f\x98\x38\x86\x43\xeb\x6b\x10\x45\x30\xa6", 20);
  EXPECT_EQ(xxtea::Encrypt("Hello World!!", "1234567890"), cipher);
  EXPECT_EQ(xxtea::Decrypt(cipher, "1234567890"), "Hello World!!");
}

TEST(Xxtea, RoundTripsEveryPaddingAndFitsTheKey) {
  for (std::size_t size = 0; size < 14; ++size) {
    const std::string plain = std::string("\0\xff binary data", 14).substr(0, size);
    const std::string cipher = xxtea::Encrypt(plain, "short");
    // Rounded up to whole words plus the length word: 5 bytes give 8 + 4 = 12. Empty input stays
    // empty.
    EXPECT_EQ(cipher.size(), size == 0 ? 0 : (size + 3) / 4 * 4 + 4);
    // A short key is filled up with zero bytes, so trailing zeros make no difference.
    EXPECT_EQ(xxtea::Decrypt(cipher, std::string("short\0\0", 7)), plain) << size;
  }
  // Only the first 16 key bytes count; the 16th still does.
  EXPECT_EQ(xxtea::Encrypt("data", "0123456789abcdefIGNORED"), xxtea::Encrypt("data", "0123456789abcdef"));
  EXPECT_NE(xxtea::Encrypt("data", "0123456789abcdeX"), xxtea::Encrypt("data", "0123456789abcdef"));
}

TEST(Xxtea, RefusesDataWhoseLengthWordDoesNotFit) {
  // 20 bytes encrypt to 24, so the cuts below lose a word, break the word alignment or leave a
  // single word.
  const std::string cipher = xxtea::Encrypt("twenty bytes of data", "key");
  std::string flipped = cipher;
  flipped[3] ^= 1;
  for (const std::string& damaged :
       {flipped, cipher.substr(0, 20), cipher.substr(0, 23), cipher.substr(0, 4), cipher + "more"})
    EXPECT_EQ(xxtea::Decrypt(damaged, "key"), std::nullopt);
  EXPECT_EQ(xxtea::Decrypt(cipher, "other key"), std::nullopt);
}

TEST(VersionConfig, WritesItsKeysInOrderAndReadsThemBack) {
  // 4294967295 is the largest unsigned 32-bit value, so a signed 32-bit field would not bring the
  // same text back.
  const std::string json = R"({"VersionNum":7,"BundleRelativePath":"publish","NeedFixBundles":true,"Bundles":[)"
                           R"({"CRC":4294967295,"Dependency":["shaders"],"Encrypted":true,"MD5":")" +
                           kDigest + R"(","Name":"ui/home","Size":12}]})";
  const auto config = VersionConfig::ParseJson(json, "test");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->ToJson(), json);
  EXPECT_EQ(BundleInfo::EncryptMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(VersionConfig, RefusesEntriesThatCouldNotSafelyBecomePaths) {
  const auto entry = [](std::string name, std::string md5 = kDigest, std::vector<std::string> dependencies = {}) {
    return BundleInfo{0, std::move(dependencies), false, std::move(md5), std::move(name), 1};
  };
  // The second entry named good is refused as a duplicate. The digest is checked too because it
  // becomes part of a file name: the one made of ../ has the right 32 characters but the wrong
  // alphabet.
  for (const BundleInfo& bad :
       {entry("../evil"), entry("a/../../b"), entry("/etc/passwd"), entry("a\\b"), entry(""), entry("a/"),
        entry("%2e%2e/x"), entry(std::string("a\0b", 3)), entry("good"), entry("x", "0123456789ABCDEF0123456789ABCDEF"),
        entry("x", "abc"), entry("x", "../../../../../../../../../../ab"), entry("x", kDigest, {"../y"})}) {
    LogCapture log;
    const VersionConfig written{1, "publish", false, {entry("good"), bad}};
    const auto read = VersionConfig::ParseJson(written.ToJson(), "remote");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Bundles, std::vector{entry("good")}) << bad.Name;
    EXPECT_EQ(read->refusedEntries, 1);
    EXPECT_TRUE(log.Contains("remote: bundle entry 1 refused"));
  }
}

TEST(VersionConfig, RefusesAMalformedFileOrAnUnsafeFolder) {
  // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits.
  for (const char* json : {"", "[]", "{", R"({"VersionNum":"1","BundleRelativePath":"p","Bundles":[]})",
                           R"({"VersionNum":4294967297,"BundleRelativePath":"p","Bundles":[]})",
                           R"({"VersionNum":1,"BundleRelativePath":"p","Bundles":{}})",
                           R"({"VersionNum":1,"BundleRelativePath":"../p","Bundles":[]})",
                           R"({"VersionNum":1,"BundleRelativePath":"/tmp","Bundles":[]})"}) {
    LogCapture log;
    EXPECT_FALSE(VersionConfig::ParseJson(json, "vc")) << json;
    EXPECT_TRUE(log.Contains("vc refused"));
  }
}

class VersionChoice : public testing::Test, public PackedBundles {
 protected:
  void SetUp() override {
    package.version = 5;
    package.bundles["ui/home"] = TextBundle("packaged");
    Start();
  }

  // Plays a finished download. The digest must be set before GetUpdatedPath, which builds the file
  // name from it.
  void Download(int version) {
    const std::string bytes = *engine::AssetBundle::Pack(TextBundle("downloaded").files);
    VersionConfig config = Bundles().LocalVersionConfig();
    config.VersionNum = version;
    config.Bundles[0].MD5 = BundleInfo::EncryptMD5(bytes);
    ASSERT_TRUE(files::Write(Bundles().GetUpdatedPath(config.Bundles[0]), bytes));
    ASSERT_TRUE(Bundles().SaveVersionConfig(config));
  }
};

TEST_F(VersionChoice, FilesLieWhereThePatchFormatSays) {
  const auto versionFolder = dir.Path() / "data" / engine::kAppVersion;
  EXPECT_EQ(Bundles().GetUpdatedVersionFilePath(), versionFolder / "publish/vc.bytes");
  EXPECT_EQ(Bundles().GetInPackagePath("ui/home"), PackageDir() / "publish/ui/home.bytes");
  BundleInfo info{0, {}, false, kDigest, "ui/home", 0};
  // The digest goes before the last part of the name, not before its folder.
  EXPECT_EQ(Bundles().GetUpdatedPath(info), versionFolder / "publish/ui" / (kDigest + "_home.bytes"));
  info.Name = "shaders";
  EXPECT_EQ(Bundles().GetUpdatedPath(info, VersionConfig{}), versionFolder / (kDigest + "_shaders.bytes"));
}

TEST_F(VersionChoice, TheDownloadedFileWinsUnlessThePackageIsNewer) {
  // The package has version 5, so the second round shows that a tie goes to the downloaded file.
  for (const int version : {6, 5}) {
    Download(version);
    EXPECT_EQ(Start().VersionNumber(), version);
    EXPECT_EQ(TextOf("ui/home"), "downloaded");
  }
  // Read before the restart, since afterwards the current list is the packaged one and no longer
  // holds the downloaded digest.
  const auto downloadedBundle = Bundles().GetUpdatedPath(*Bundles().GetBundleInfo("ui/home"));
  package.version = 7;
  EXPECT_EQ(Start().VersionNumber(), 7);
  EXPECT_EQ(TextOf("ui/home"), "packaged");
  EXPECT_FALSE(files::Exists(Bundles().GetUpdatedVersionFilePath()));
  EXPECT_FALSE(files::Exists(downloadedBundle));
}

TEST_F(VersionChoice, ADamagedDownloadedFileFallsBackToThePackage) {
  // Version 9 would win over 5, but one unsafe entry rejects the whole downloaded list.
  const VersionConfig unsafe{9, "publish", false, {{0, {}, false, kDigest, "../x", 1}}};
  for (const std::string& text : {std::string("{\"Version"), unsafe.ToJson()}) {
    files::Write(Bundles().GetUpdatedVersionFilePath(), text);
    LogCapture log;
    EXPECT_EQ(Start().VersionNumber(), 5);
    EXPECT_EQ(TextOf("ui/home"), "packaged");
    EXPECT_TRUE(log.Contains("vc.bytes"));
  }
}

}  // namespace
