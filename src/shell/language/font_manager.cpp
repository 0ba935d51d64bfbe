#include "shell/language/font_manager.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "foundation/text/format.h"

namespace shell {

FontManager::FontManager() {
  for (const std::string name : na) {
    // A font that is not packaged is stood in for by the game's display font.
    auto font = engine::Service<engine::Resources>().TryLoad<engine::Font>("_Fonts/" + name);
    fonts_.push_back(font ? std::move(font) : engine::Service<engine::Fonts>().Get(engine::Fonts::kDisplay));
  }
}

std::shared_ptr<engine::Font> FontManager::GetFont(int index) const {
  if (index >= 0 && index < std::ssize(fonts_)) return fonts_[index];
  engine::Log::Error(foundation::Format("没有找到下标为{0}的字体！", index));
  return nullptr;
}

}  // namespace shell
