/*
 * Answers questions about the machine from the environment, the network interfaces, uname and a
 * file in the data folder. UniqueId reads or makes the id once and then serves it from id_.
 * Language and region are both cut out of the same locale name, and each has a fallback when that
 * name gives nothing.
 */
#include "engine/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <random>

#include "engine/files.h"
#include "engine/hex.h"
#include "engine/log.h"

namespace engine {
namespace {

// As in "de_AT.UTF-8"; empty when the environment names none.
std::string LocaleName() {
  // The first variable that is set and not empty decides, even when it is POSIX, which counts as
  // no locale.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) return std::string_view(value) == "POSIX" ? "" : value;
  }
  return {};
}

std::string NewId() {
  std::random_device rd;
  std::string id;
  // The low four bits pick one digit, so 32 digits carry 128 bits.
  for (int i = 0; i < 32; ++i) id += kHexDigits[rd() & 15u];
  return id;
}

}  // namespace

const std::string& Device::UniqueId() {
  if (!id_.empty()) return id_;
  const auto path = folder_ / "device-id";
  if (auto stored = files::Read(path)) {
    std::string s = *stored;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    // Content of another shape falls through to the branch that keeps the file and makes a new id.
    if (IsHex(s, 32)) return id_ = s;
  }
  // The id is the key to the guest's account on the game service: it is never overwritten, and only its owner reads it.
  id_ = NewId();
  bool vacant = !files::Exists(path);
  if (!vacant) {
    Log::Error("device id file " + path.string() + " cannot be read; it is kept as \".damaged\" and a new id is made");
    vacant = files::Move(path, path.string() + ".damaged");
  }
  // When the old file could not be moved, nothing is written: the new id then lasts for this run,
  // and the next run tries again.
  if (!vacant || !files::Write(path, id_)) Log::Error("cannot store the device id in " + path.string());
  std::error_code ignored;
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
  return id_;
}

bool Device::NetworkReachable() const {
  if (reachable_) return *reachable_;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the list on both ways out.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next)
    if (interface->ifa_flags & IFF_RUNNING) return true;
  return false;
}

std::string Device::Model() const { return "Desktop"; }

std::string Device::OsName() const {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

std::string Device::SystemLanguage() const {
  std::string lang;
  for (unsigned char c : LocaleName()) {
    if (!std::isalpha(c)) break;
    lang += static_cast<char>(std::tolower(c));
  }
  // "de_AT.UTF-8" stops at the underscore and gives "de"; "C" is too short and becomes "en".
  return lang.size() >= 2 ? lang : "en";
}

std::string Device::SystemLanguageName() const {
  const std::string code = SystemLanguage();
  icu::UnicodeString display;
  icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), display);
  std::string name;
  display.toUTF8String(name);
  // ICU gives back the code itself for a language it does not know.
  return name.empty() || name == code ? "Unknown" : name;
}

std::string Device::SystemRegion() const {
  const std::string name = LocaleName();
  const auto separator = name.find('_');
  // From "de_AT.UTF-8" this takes "AT".
  return separator == std::string::npos ? "US" : name.substr(separator + 1, 2);
}

}  // namespace engine
