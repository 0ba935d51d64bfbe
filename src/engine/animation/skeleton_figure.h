#pragma once
// An animated 2D figure. Its bones are the nodes below it; its parts are the pictures and texts on them.
//
//   auto* figure = node.AddComponent<SkeletonFigure>();
//   figure->AddPart("Body/Lid", lidSprite, {120, 50}, {0, 40});
//   figure->AddAnimation(AnimationClip("open").Animate("Body/Lid", Animated::RotationZ, {{0, 0}, {0.4f, 70}}));
//   figure->SetAnimation(0, "open", false, [figure] { figure->SetAnimation(0, "idle", true); });
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/clip_player.h"
#include "engine/component.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image;

class SkeletonFigure : public Component {
 public:
  using Callback = std::function<void()>;

  // An image, which takes no touches, on the bone of that path; missing bones are made.
  Image* AddPart(const std::string& path, SpritePtr sprite, glm::vec2 size, glm::vec2 position = {0, 0});
  void AddAnimation(const AnimationClip& clip);
  // A skin dresses the figure: it sets the sprites, texts or colours of its parts.
  void AddSkin(const std::string& name, Callback dress) { skins_[name] = std::move(dress); }

  const std::string& Skin() const { return skin_; }
  // An unknown skin is logged and changes nothing.
  void SetSkin(const std::string& name);

  // Replaces the track's animation, whose `onComplete` then never runs. `onComplete` runs each time the animation
  // reaches its end. An unknown animation is logged and completes on the next frame, so nothing waits for ever.
  void SetAnimation(int track, const std::string& name, bool loop, Callback onComplete = nullptr);
  // Empty for an idle track.
  std::string AnimationName(int track = 0) const;
  bool IsLooping(int track = 0) const;
  // Stops every track and puts the bones back.
  void SetToSetupPose();

  void OnLateFrame() override;

 private:
  struct Track {
    ClipPlayer player;
    bool loop = false;
    Callback onComplete;
  };

  std::map<std::string, std::shared_ptr<const AnimationClip>> animations_;
  std::map<std::string, Callback> skins_;
  std::string skin_;
  std::map<int, Track> tracks_;  // higher tracks pose later
};

}  // namespace engine
