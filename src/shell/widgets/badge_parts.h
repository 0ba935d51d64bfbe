#pragma once
// Marks the background of a badge and the content it frames, which show and hide together.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

namespace shell {

class BadgeParts final : public engine::Component {
 public:
  explicit BadgeParts(engine::SceneObject* content) : content_(content) {}

  engine::SceneObject* Content() const { return content_.Get(); }

 private:
  engine::Handle<engine::SceneObject> content_;
};

}  // namespace shell
