/*
 * Gathers the source folders named on the command line into one bundle set and writes it as a
 * package or a patch. Nothing is written until all arguments have been read. The exit code is 0 on
 * success, 1 when an operation throws and 2 for wrong usage.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "engine/settings.h"
#include "foundation/text/parse.h"
#include "packbundles/bundle_packer.h"

namespace {

int Usage() {
  std::cerr << "usage: packbundles --out DIR [--patch VERSION] SOURCE...\n"
               "  --patch writes a patch root of that version in place of a package.\n"
               "  Enciphered bundles take their key from TROVIX_BUNDLE_KEY.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) try {
  tools::BundleSet set;
  std::string out;
  std::optional<int> patchVersion;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // An option that comes last without its value fails this test and ends in the usage text.
    if (argument == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (argument == "--patch" && i + 1 < argc) {
      patchVersion = foundation::TryParseInt(argv[++i]);
      if (!patchVersion) return Usage();
    } else if (argument.starts_with("--")) {
      return Usage();
    } else {
      set.AddFolder(argument);
    }
  }
  if (out.empty() || set.bundles.empty()) return Usage();
  if (const char* key = std::getenv(engine::Settings::EnvironmentName("BundleKey").c_str())) set.cipherKey = key;

  // The patch version wins over the manifests: with VersionNum 1 and --patch 4, version 4 is
  // written.
  set.version = patchVersion.value_or(set.version);
  if (patchVersion)
    set.WritePatch(out);
  else
    set.WritePackage(out);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "packbundles: " << error.what() << "\n";
  return 1;
}
