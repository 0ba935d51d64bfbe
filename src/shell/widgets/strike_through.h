#pragma once
// A line across the whole of a text, however long the text is and whatever size it is shrunk to: a crossed-out
// price. Its colour is the caller's, chosen to read on the text's background.
#include "engine/color.h"
#include "engine/ui/layout_group.h"

namespace engine {
class Text;
}

namespace shell {

class StrikeThrough final : public engine::LayoutController {
 public:
  // Past each end of the text, and the line's thickness, as parts of the text's font size.
  static constexpr float kOverhang = 0.15f;
  static constexpr float kThickness = 0.09f;

  // Adds the line to the text's node.
  static StrikeThrough* Add(engine::Text& text, engine::Color color);

  void ApplyLayout() override;
};

}  // namespace shell
