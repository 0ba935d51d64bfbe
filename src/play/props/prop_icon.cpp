/*
 * Loads a prop's sprite by the number of its enum value: value 3 reads "Sprites/Icon/prop3".
 */
#include "play/props/prop_icon.h"

#include "engine/resources.h"
#include "engine/services.h"
#include "foundation/text/format.h"

namespace play {

engine::SpritePtr PropIcon(data::PropID id) {
  const std::string path = foundation::Format("Sprites/Icon/prop{0}", static_cast<int>(id));
  return engine::Service<engine::Resources>().Load<engine::Sprite>(path);
}

}  // namespace play
