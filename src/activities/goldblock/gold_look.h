#pragma once
// The gold look of goods: the bundle "res/gold_product", made in code, and the port the product views read it
// through.
#include "play/ports/gold_look_port.h"

namespace activities {

class GoldLook final : public play::GoldLookPort {
 public:
  static constexpr const char* kBundle = "res/gold_product";
  static constexpr const char* GoldLightEffectName = "GoldLight_Eff";
  static constexpr const char* GoldBreakEffectName = "GoldBreak_Eff";
  static constexpr int kMaskCount = 3;  // "GoldMask1".."GoldMask3"

  // The material, the masks and the two effect templates.
  static void RegisterBundle();
  // Hands the effect templates to the scene pool.
  static void RegisterEffects();

  int GoldProductHitPoint() override;
  engine::MaterialPtr GetGoldMaterial() override;
  engine::TexturePtr GetGoldMaterialTexture(int hitPoint) override;
  engine::SceneObject* PopGoldLightEffect(engine::SceneObject* parent) override;
  void BackGoldLightEffect(engine::SceneObject* effect) override;
  engine::SceneObject* PopGoldBreakEff(const glm::vec3& position) override;
  void BackGoldBreakEff(engine::SceneObject* effect) override;
};

}  // namespace activities
