#pragma once
// The materials and effects with which the gold-block activity dresses gold goods. By default there are none.
#include <glm/vec3.hpp>

#include "engine/scene3d/material.h"

namespace engine {
class SceneObject;
}

namespace play {

class GoldLookPort {
 public:
  virtual ~GoldLookPort() = default;

  // The hit points goods get when they turn gold.
  virtual int GoldProductHitPoint() { return 0; }
  virtual engine::MaterialPtr GetGoldMaterial() { return nullptr; }
  virtual engine::TexturePtr GetGoldMaterialTexture(int /*hitPoint*/) { return nullptr; }

  // Active, at the origin of `parent`.
  virtual engine::SceneObject* PopGoldLightEffect(engine::SceneObject* /*parent*/) { return nullptr; }
  virtual void BackGoldLightEffect(engine::SceneObject* /*effect*/) {}
  // Inactive.
  virtual engine::SceneObject* PopGoldBreakEff(const glm::vec3& /*position*/) { return nullptr; }
  virtual void BackGoldBreakEff(engine::SceneObject* /*effect*/) {}
};

}  // namespace play
