#pragma once
// Chooses the home background from the player's progress and keeps every background it loaded.
#include <map>
#include <string>

#include "engine/ui/sprite.h"
#include "foundation/events/event.h"
#include "foundation/singletons/singleton.h"

namespace screens {

class BackgroundController : public foundation::Singleton<BackgroundController>, public foundation::IEventSender {
 public:
  struct UpdateBackgroundEvent : foundation::EventBase<> {};

  // After every configuration load: empties the cache and chooses again.
  void InitData();
  // Stores the position in the group when it changed, picks the sprite and announces it.
  void UpdateBackground();

  const engine::SpritePtr& BackGroundSprite() const { return backGroundSprite_; }
  std::size_t CachedCount() const { return backgroundCache_.size(); }

 private:
  std::string ChoosePath();
  engine::SpritePtr Load(std::string path);

  engine::SpritePtr backGroundSprite_;
  std::map<std::string, engine::SpritePtr> backgroundCache_;
  bool reportedBadRotation_ = false;
};

}  // namespace screens
