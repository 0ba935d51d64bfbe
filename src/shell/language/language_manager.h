#pragma once
// The current language and its texts. The language is chosen at first use: the stored choice, else the system's
// language, else the configured default.
#include <memory>
#include <string>
#include <vector>

#include "foundation/delegate.h"
#include "foundation/singletons/singleton.h"
#include "shell/language/font_manager.h"
#include "shell/language/language_files.h"

namespace engine {
class Template;
}

namespace shell {

class LanguageManager : public foundation::Singleton<LanguageManager> {
 public:
  // The key of the stored choice; the settings screen writes it.
  static constexpr const char* LanguageIdentify = "LanguageIdentify";
  using EventFunc = foundation::Delegate<void()>;

  LanguageManager();
  // Over this list in place of the packaged one.
  explicit LanguageManager(LanguageList languages);

  const FontManager font;

  const std::string& Language() const { return curLanguage_; }
  // Loads the table and calls the handlers. A language whose table cannot be read is not selected.
  void SetLanguage(const std::string& name);
  const std::map<std::string, ConfigurationData>& Cfgs() const { return languages_.byName; }

  void AddEventHandler(EventFunc handler) { handlers_.push_back(std::move(handler)); }
  void RemoveEventHandler(const EventFunc& handler);

  // Null for an unknown key; valid until the language changes.
  const LanguageData* GetLanguageDataByKey(const std::string& key) const;
  // The key's text, or the argument itself when it is not a key.
  std::string Translate(const std::string& keyOrText) const;
  std::shared_ptr<engine::Template> GetTemplate(const std::string& key) const;

 private:
  std::string InitialLanguage() const;
  // English when it is configured, else the default or any configured language; empty when there is none.
  std::string FallbackLanguage() const;
  void NotifyHandlers();

  LanguageList languages_;
  std::string curLanguage_;
  LanguageTable languagesData_;
  std::vector<EventFunc> handlers_;
};

}  // namespace shell
