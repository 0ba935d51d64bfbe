#pragma once
// The drawings behind the sprites.
#include <functional>
#include <span>
#include <string>

#include "engine/rect.h"
#include "shell/kit/art/painter.h"
#include "shell/kit/sprites.h"

namespace shell::kit::art {

// Icons are drawn between -50 and 50 on both axes.
inline constexpr float kIconSize = 100;

struct IconDrawing {
  Icon icon;
  const char* name;
  void (*paint)(Painter&);
};

std::span<const IconDrawing> ColouredIcons();
std::span<const IconDrawing> WhiteIcons();

struct Drawing {
  glm::vec2 size;
  engine::Insets border;
  std::function<void(Painter&)> paint;
};

Drawing SkinDrawing(Skin skin);
Drawing ButtonDrawing(Tone tone);
Drawing RoundButtonDrawing(Tone tone);
Drawing BarDrawing(Tone tone);

// Shapes that several icons share.
Shape CheckShape();
Shape PlusShape();
Shape VideoShape();

}  // namespace shell::kit::art
