#pragma once
// Ties the input fields to the system's keyboard and clipboard.
#include <SDL.h>

#include "engine/ui/text_input.h"

namespace engine {

class SdlTextInput final : public TextInput {
 public:
  // The engine's keyboard service, which becomes one of these if it is not yet.
  static SdlTextInput& Installed();

  SdlTextInput() { SDL_StopTextInput(); }

  // True when the field being edited used the event.
  bool Take(const SDL_Event& event);

  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

 private:
  void OnEditingChanged(bool editing) override { editing ? SDL_StartTextInput() : SDL_StopTextInput(); }
};

}  // namespace engine
