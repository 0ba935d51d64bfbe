/*
 * Holds the selected language with its table and tells handlers when it changes. The constructor
 * picks a name with InitialLanguage and passes it to SetLanguage, which loads the table, swaps it
 * in and calls the handlers. Lookups read the current table directly, so a pointer from
 * GetLanguageDataByKey must not be kept across a switch.
 */
#include "shell/language/language_manager.h"

#include <unicode/locid.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace shell {
namespace {

constexpr const char* kEnglish = "English";

// The device's language as configurations name it: English, French, ChineseSimplified.
std::string SystemLanguageName() {
  const std::string code = engine::Engine::Current().GetDevice().SystemLanguage();
  // ICU would call this code "Chinese", which is not the name configurations use.
  if (code == "zh") return "ChineseSimplified";
  icu::UnicodeString displayName;
  std::string name;
  // Only the language part is named, so "fr_CA" gives "French".
  return icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), displayName).toUTF8String(name);
}

}  // namespace

LanguageManager::LanguageManager() : LanguageManager(LoadLanguageList()) {}

LanguageManager::LanguageManager(LanguageList languages) : languages_(std::move(languages)) {
  const std::string wanted = InitialLanguage();
  SetLanguage(wanted);
  // Covers a configured language whose table failed to load. For a name that is not configured,
  // SetLanguage has already tried the fallback.
  if (curLanguage_.empty() && Cfgs().contains(wanted) && wanted != FallbackLanguage()) SetLanguage(FallbackLanguage());
}

std::string LanguageManager::InitialLanguage() const {
  // The stored name is returned without checking that it is configured; SetLanguage deals with an
  // unknown one.
  if (std::string stored = engine::Engine::Current().Store().GetString(LanguageIdentify); !stored.empty())
    return stored;
  if (std::string system = SystemLanguageName(); Cfgs().contains(system)) return system;
  if (languages_.defaultName) return *languages_.defaultName;
  engine::Log::Info("语言种类配置文件中，没有Default标识!");
  return kEnglish;
}

std::string LanguageManager::FallbackLanguage() const {
  if (Cfgs().contains(kEnglish)) return kEnglish;
  // The map is sorted, so the last resort is the first name in alphabetical order.
  return languages_.defaultName.value_or(Cfgs().empty() ? "" : Cfgs().begin()->first);
}

void LanguageManager::SetLanguage(const std::string& name) {
  if (!curLanguage_.empty() && name == curLanguage_) return;
  std::string chosen = name;
  if (!Cfgs().contains(name)) {
    engine::Log::Error("不支持该语言 " + name);
    chosen = FallbackLanguage();
    if (chosen.empty()) return;
  }
  // The table is loaded before any member changes, so a failure keeps the old language and its
  // texts.
  std::optional<LanguageTable> table = LoadLanguageTable(chosen);
  if (!table) return;
  curLanguage_ = std::move(chosen);
  languagesData_ = std::move(*table);
  // Comes last, because handlers read the new table.
  NotifyHandlers();
}

void LanguageManager::NotifyHandlers() {
  // Dead handlers are dropped here, so the list does not grow with owners that never unregistered.
  std::erase_if(handlers_, [](const EventFunc& handler) { return !handler || handler.Expired(); });
  // A handler may add or remove others; one that was removed meanwhile is skipped.
  for (const EventFunc& handler : std::vector(handlers_))
    if (!handler.Expired() && std::ranges::find(handlers_, handler) != handlers_.end()) handler();
}

void LanguageManager::RemoveEventHandler(const EventFunc& handler) {
  // Removes one match per call; a handler added twice needs two removals.
  if (const auto it = std::ranges::find(handlers_, handler); it != handlers_.end()) handlers_.erase(it);
}

const LanguageData* LanguageManager::GetLanguageDataByKey(const std::string& key) const {
  const auto entry = languagesData_.find(key);
  return entry == languagesData_.end() ? nullptr : &entry->second;
}

std::string LanguageManager::Translate(const std::string& keyOrText) const {
  const LanguageData* data = GetLanguageDataByKey(keyOrText);
  return data ? data->value : keyOrText;
}

std::shared_ptr<engine::Template> LanguageManager::GetTemplate(const std::string& key) const {
  const LanguageData* data = GetLanguageDataByKey(key);
  if (!data) return nullptr;
  auto found = engine::Service<engine::Resources>().TryLoad<engine::Template>("Language/Prefab/" + data->value);
  if (!found) engine::Log::Error("没有找到预制体 " + data->value);
  return found;
}

}  // namespace shell
