/*
 * Hangs a panel under a text node and, at each layout pass, fits it to the laid-out text rather
 * than to the node's rectangle.
 */
#include "shell/widgets/strike_through.h"

#include <algorithm>

#include "engine/ui/alignment.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"

namespace shell {

StrikeThrough* StrikeThrough::Add(engine::Text& text, engine::Color color) {
  engine::Image* line = kit::Panel(&text.Object(), "Strike", kit::Skin::Rounded, {0, 0, 0, 0}, color);
  line->SetRaycastTarget(false);
  return line->Object().AddComponent<StrikeThrough>();
}

void StrikeThrough::ApplyLayout() {
  const engine::SceneObject* parent = Object().Parent();
  const auto* text = parent ? parent->GetComponent<engine::Text>() : nullptr;
  if (!text) return;
  const engine::TextLayout& layout = text->Layout();
  const float size = layout.fontSize;
  // Empty text needs its own case, or the two overhangs would still draw a stub: at font size 20
  // they add 6 units.
  const float width = text->GetText().empty() ? 0 : layout.size.x + 2 * kOverhang * size;
  // Where the text stands in its rectangle, left to right.
  const float room = text->RT().Size().x - layout.size.x;
  // With 100 units of room, an alignment x of 0 gives -50, 0.5 gives 0 and 1 gives 50.
  const float x = room * (engine::AlignmentPoint(text->GetAlignment()).x - 0.5f);
  RT().SetSize({width, std::max(2.f, kThickness * size)});
  RT().SetAnchoredPosition({x, 0});
}

}  // namespace shell
