#pragma once
// A localised line of text that closes by itself after two seconds.
#include <string>

#include "engine/ui/text.h"
#include "shell/ui/layer_content.h"

namespace shell {

class TipView final : public LayerContent {
 public:
  static constexpr const char* kPath = "Prefabs/TipView";

  explicit TipView(engine::Text* text) : text_(text) {}
  void SetTextInfo(const std::string& languageKey);

  void OnCreated() override;

 private:
  engine::Handle<engine::Text> text_;
};

}  // namespace shell
