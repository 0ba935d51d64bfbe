#pragma once
// Puts localised entries on labels and images. An unknown key, or a null label, changes nothing.
#include <array>
#include <span>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "shell/language/language_manager.h"

namespace shell {

class LanguageExtend {
 public:
  using Params = std::span<const foundation::FormatArg>;

  // The arguments fill the entry's "{0}", "{1}", ...
  template <class... Args>
  static void SetLKey(engine::Text* text, const std::string& key, const Args&... param) {
    const std::array<foundation::FormatArg, sizeof...(Args)> list{foundation::FormatArg(param)...};
    if (const LanguageData* data = LanguageManager::Instance().GetLanguageDataByKey(key))
      _SetLanguageText(text, *data, list);
  }

  // These work through the LanguageBase component on the same node.
  template <class... Args>
  static void SetLBy(engine::Text* text, const Args&... param) {
    SetLKey(text, KeyOf(text), param...);
  }
  static void SetLBy(engine::Image* image);
  static void SetLBaseKey(engine::Text* text, const std::string& key);
  static void SetLEvent(engine::Text* text, LanguageManager::EventFunc callback);
  static void ExecuteLEvent(engine::Text* text);

  static void _SetLanguageText(engine::Text* text, const LanguageData& data, Params param = {});

 private:
  static std::string KeyOf(const engine::Component* component);
};

}  // namespace shell
