/*
 * Plays named clips on a tree of bones, with a separate clip player for each track. The late frame
 * steps the tracks in ascending order, so where two animate the same property the higher one wins.
 * Completion callbacks run inside that loop and may replace animations or destroy the figure.
 */
#include "engine/animation/skeleton_figure.h"

#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/image.h"

namespace engine {

Image* SkeletonFigure::AddPart(const std::string& path, SpritePtr sprite, glm::vec2 size, glm::vec2 position) {
  SceneObject* bone = &Object();
  // "Body/Lid" walks to Body, then Lid, making what is missing. An empty path skips the loop and
  // puts the image on the figure's own node.
  std::istringstream names(path);
  for (std::string name; std::getline(names, name, '/');) {
    SceneObject* child = bone->Find(name);
    bone = child ? child : bone->AddChild(name);
    bone->MakeRect();
  }
  bone->MakeRect().SetSizeDelta(size);
  bone->MakeRect().SetAnchoredPosition(position);
  auto* image = bone->AddComponent<Image>(std::move(sprite));
  image->SetRaycastTarget(false);
  return image;
}

void SkeletonFigure::AddAnimation(const AnimationClip& clip) {
  // Replaces a clip of the same name; a track already playing the old one keeps it.
  animations_[clip.Name()] = std::make_shared<AnimationClip>(clip);
}

void SkeletonFigure::SetSkin(const std::string& name) {
  const auto skin = skins_.find(name);
  if (skin == skins_.end()) return Log::Error("the figure " + Object().Path() + " has no skin '" + name + "'");
  skin_ = name;
  if (skin->second) skin->second();
}

void SkeletonFigure::SetAnimation(int track, const std::string& name, bool loop, Callback onComplete) {
  const auto animation = animations_.find(name);
  const bool known = animation != animations_.end();
  if (!known) Log::Error("the figure " + Object().Path() + " has no animation '" + name + "'");
  Track& entry = tracks_[track];
  entry.loop = loop && known;
  entry.onComplete = std::move(onComplete);
  entry.player.Start(Object(), known ? animation->second : std::make_shared<AnimationClip>(name), entry.loop);
}

std::string SkeletonFigure::AnimationName(int track) const {
  const auto entry = tracks_.find(track);
  return entry != tracks_.end() && entry->second.player.Clip() ? entry->second.player.Clip()->Name() : "";
}

bool SkeletonFigure::IsLooping(int track) const { return !AnimationName(track).empty() && tracks_.at(track).loop; }

void SkeletonFigure::SetToSetupPose() {
  // Undone from the highest track down: a higher track started later may have recorded a lower
  // one's pose as its rest, and the lower track's own rest must be written last.
  for (auto entry = tracks_.rbegin(); entry != tracks_.rend(); ++entry) entry->second.player.Stop();
}

void SkeletonFigure::OnLateFrame() {
  for (auto& [index, track] : tracks_) {
    if (Destroyed()) return;
    if (!track.player.Step(static_cast<float>(Owner().Time().deltaTime), nullptr)) continue;
    if (const Callback onComplete = track.onComplete) onComplete();  // a copy: it may set the next animation
  }
}

}  // namespace engine
