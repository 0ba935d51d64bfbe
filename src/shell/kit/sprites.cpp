/*
 * Turns icons, skins and tones into sprites, with one shared object per name. Each lookup pairs a
 * name with an art::Drawing and passes both to Shared, which returns the cached sprite or wraps
 * the drawing in a paint callback for later. RegisterSprites puts the icons under resource paths,
 * so loading by path and calling SpriteOf give the same object.
 */
#include "shell/kit/sprites.h"

#include <map>

#include "data/prop_id.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "shell/kit/art/pictures.h"

namespace shell::kit {
namespace {

using engine::Sprite;
using engine::SpritePtr;

constexpr float kPixelsPerUnit = 2;  // sharp on dense screens and when shown large

// The name alone is the key, so icon names and numbered family names must not collide: the second
// drawing would get the first one's sprite.
struct SpriteCache {
  std::map<std::string, SpritePtr> byName;
};

SpritePtr Shared(const std::string& name, const art::Drawing& drawing) {
  // An unknown name inserts a null pointer here, and the reference lets the code below fill that
  // same slot.
  SpritePtr& sprite = engine::Service<SpriteCache>().byName[name];
  if (sprite) return sprite;
  // The callback keeps its own copy of the drawing, because the argument is a temporary of the
  // caller.
  const auto paint = [drawing] {
    art::Painter painter(drawing.size, kPixelsPerUnit);
    drawing.paint(painter);
    engine::TexturePtr texture = painter.Finish();
    // Only pictures without a border get mipmaps and clamping; nine-sliced ones keep the texture's
    // default sampling.
    if (drawing.border.Total() == glm::vec2(0.f))
      texture->SetSampling(engine::Texture::Filter::Mipmapped, engine::Texture::Wrap::Clamp);
    return texture;
  };
  sprite = std::make_shared<Sprite>(paint, drawing.size, drawing.border, name);
  sprite->SetPadding(drawing.padding);
  return sprite;
}

template <class Enum>
std::string Numbered(const char* family, Enum member) {
  // Skin::Well is the third member, so it gives "Skin2"; reordering an enum changes these names.
  return family + std::to_string(static_cast<int>(member));
}

}  // namespace

SpritePtr SpriteOf(Icon icon) {
  for (const auto drawings : art::IconDrawings())
    for (const art::IconDrawing& drawing : drawings)
      if (drawing.icon == icon) return Shared(drawing.name, {glm::vec2(art::kIconSize), {}, drawing.paint});
  return nullptr;
}

SpritePtr SpriteOf(Skin skin) { return Shared(Numbered("Skin", skin), art::SkinDrawing(skin)); }
SpritePtr ButtonSprite(Tone tone) { return Shared(Numbered("Button", tone), art::ButtonDrawing(tone)); }
SpritePtr RoundButtonSprite(Tone tone) { return Shared(Numbered("RoundButton", tone), art::RoundButtonDrawing(tone)); }
SpritePtr BarSprite(Tone tone) { return Shared(Numbered("Bar", tone), art::BarDrawing(tone)); }

void RegisterSprites() {
  using data::PropID;
  constexpr std::pair<PropID, Icon> kPropIcons[] = {
      {PropID::Money, Icon::Coin},
      {PropID::Star, Icon::Star},
      {PropID::Energy, Icon::Heart},
      {PropID::Hint, Icon::Hint},
      {PropID::Freeze, Icon::Freeze},
      {PropID::Magic, Icon::Magic},
      {PropID::Refresh, Icon::Refresh},
      {PropID::ExtraTime, Icon::ExtraTime},
      {PropID::ShoppingCar, Icon::ShoppingCar},
      {PropID::StarDouble, Icon::StarDouble},
      {PropID::AdFree, Icon::AdFree},
      {PropID::EnergyTime, Icon::HeartEndless},
      {PropID::Resurgence, Icon::Revive},
  };
  auto& resources = engine::Service<engine::Resources>();
  for (const auto& [prop, icon] : kPropIcons) resources.Register(Numbered("Sprites/Icon/prop", prop), SpriteOf(icon));
  for (const auto drawings : art::IconDrawings())
    for (const art::IconDrawing& drawing : drawings)
      resources.Register(std::string("Sprites/UI/") + drawing.name, SpriteOf(drawing.icon));
}

}  // namespace shell::kit
