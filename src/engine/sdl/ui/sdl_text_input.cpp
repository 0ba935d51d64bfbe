/*
 * Feeds SDL keyboard events to the focused input field and gives it the system clipboard. Typed
 * characters arrive as SDL_TEXTINPUT, while editing keys and Ctrl shortcuts come from SDL_KEYDOWN
 * through a table. Without a focused field, Take leaves the event to its caller.
 */
#include "engine/sdl/ui/sdl_text_input.h"

#include <memory>
#include <optional>

#include "engine/services.h"

namespace engine {
namespace {

std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
  struct Binding {
    SDL_Keycode code;
    EditKey key;
    bool needsControl = false;
  };
  constexpr Binding kBindings[] = {
      {SDLK_LEFT, EditKey::Left},         {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},
      {SDLK_END, EditKey::End},           {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
      {SDLK_RETURN, EditKey::Finish},     {SDLK_KP_ENTER, EditKey::Finish},     {SDLK_ESCAPE, EditKey::Finish},
      {SDLK_a, EditKey::SelectAll, true}, {SDLK_c, EditKey::Copy, true},        {SDLK_x, EditKey::Cut, true},
      {SDLK_v, EditKey::Paste, true}};
  // A plain A finds no binding, since its entry needs Ctrl; the letter itself comes as text input.
  for (const Binding& binding : kBindings)
    if (binding.code == key.sym && (!binding.needsControl || (key.mod & KMOD_CTRL))) return binding.key;
  return std::nullopt;
}

}  // namespace

SdlTextInput& SdlTextInput::Installed() {
  TextInput* current = FindService<TextInput>();
  if (auto* installed = dynamic_cast<SdlTextInput*>(current)) return *installed;
  // Read before Provide, which drops the registry's hold on the old service.
  InputField* focused = current ? current->Focused() : nullptr;
  SdlTextInput& keyboard = Provide<TextInput>(std::make_unique<SdlTextInput>());
  keyboard.SetFocus(focused);
  return keyboard;
}

bool SdlTextInput::Take(const SDL_Event& event) {
  if (!Focused()) return false;
  if (event.type == SDL_TEXTINPUT) {
    Type(event.text.text);
    return true;
  }
  if (event.type != SDL_KEYDOWN) return false;
  // While a field has focus, a key press counts as used even without a binding.
  if (const auto key = EditKeyOf(event.key.keysym)) Press(*key);
  return true;
}

std::string SdlTextInput::Clipboard() const {
  // SDL_GetClipboardText returns memory that the caller must release with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace engine
