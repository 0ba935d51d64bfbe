/*
 * Changes how a product's renderers look without touching its pose. The constructor records each
 * renderer's colour, and later tints start from that record. The question-mark dress swaps the
 * materials and keeps the old ones until Reveal; the gold dress adds one material to the root
 * renderer and a light effect borrowed from GoldLookPort, which is handed back at zero hit points.
 * A default-made look has no object and no parts, so its calls find nothing to change.
 */
#include "play/views/product_look.h"

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/resources.h"
#include "foundation/time/time_manager.h"
#include "play/ports/gold_look_port.h"
#include "play/views/product_effects.h"
#include "puzzle/stash/out_question_mark_block_rule.h"

namespace play {
namespace {

using engine::Material;
using engine::Service;

constexpr float kSignGap = 0.05f;
constexpr float kGoldBreakSeconds = 2.f;

}  // namespace

ProductLook::ProductLook(engine::SceneObject& object) : object_(&object) {
  for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true))
    if (const Material* material = renderer->SharedMaterial()) parts_.push_back({renderer, material->color});
}

engine::MeshRenderer* ProductLook::RootRenderer() const {
  return object_ ? object_->GetComponent<engine::MeshRenderer>() : nullptr;
}

glm::vec3 ProductLook::RootMeshSize() const {
  const engine::MeshRenderer* root = RootRenderer();
  return root && root->SharedMesh() ? root->SharedMesh()->GetBounds().size : glm::vec3(0.f);
}

// Starts from the recorded colour each time, so tints don't pile up: 0.8 tinted by 0.5 gives 0.4,
// and a later tint of 1 gives 0.8 again. While dressed as a block, the block's colour is the base
// for every part.
void ProductLook::SetColor(const engine::Color& color) {
  if (sign_) sign_->SetColor(signColor_ * color);
  for (const Part& part : parts_)
    if (part.renderer) part.renderer->OwnMaterial()->color = questionMarkBlockColor_.value_or(part.originColor) * color;
}

void ProductLook::SetRow(bool front) {
  // Both keywords are written each time, so a move between rows leaves no old one switched on.
  for (const Part& part : parts_) {
    if (!part.renderer) continue;
    for (const engine::MaterialPtr& material : part.renderer->Materials()) {
      material->SetKeyword(Material::kGlossKeyword, front);
      material->SetKeyword(Material::kDarkenKeyword, !front);
    }
  }
}

float ProductLook::Depth() const {
  float depth = 0;
  for (const Part& part : parts_)
    if (part.renderer) depth = std::max(depth, part.renderer->WorldBounds().size.z);
  return depth;
}

void ProductLook::SetQuestionMarkBlock() {
  const engine::MaterialPtr block = puzzle::OutQuestionMarkBlockRule::GetQuestionMarkBlockMaterial();
  if (!block || !RootRenderer()) return;
  for (Part& part : parts_) {
    part.originMaterials = part.renderer->SharedMaterials();
    part.renderer->SetMaterials({block});
  }
  // Set even if no sign follows: its presence is what marks the object as dressed for SetColor and
  // Reveal.
  questionMarkBlockColor_ = block->color;

  const auto signTemplate = puzzle::OutQuestionMarkBlockRule::GetQuestionMarkTemplate();
  if (!signTemplate) return;
  questionMark_ = signTemplate->Instantiate(object_.Get());
  sign_ = questionMark_->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (sign_) signColor_ = sign_->GetColor();
  const glm::vec3 size = RootMeshSize();
  // Half the height up and just before the front face: a mesh 1 high and 0.4 deep puts the sign at
  // (0, 0.5, 0.25).
  questionMark_->GetTransform().SetLocalPosition({0.f, size.y * 0.5f, size.z * 0.5f + kSignGap});
}

void ProductLook::Reveal() {
  // Without the dress originMaterials is empty, and setting it would strip the renderers.
  if (!questionMarkBlockColor_) return;
  for (const Part& part : parts_)
    if (part.renderer) part.renderer->SetMaterials(part.originMaterials);
  // The puff takes its place from the sign, so it comes before the sign is destroyed.
  if (questionMark_) ShowPooledEffect(kRevealEffect, questionMark_->GetTransform().WorldPosition());
  ClearQuestionMarkBlock();
}

// Drops the sign and the saved materials but doesn't put those back on; Reveal does that first.
void ProductLook::ClearQuestionMarkBlock() {
  if (questionMark_) questionMark_->Owner().Destroy(questionMark_.Get());
  questionMark_ = nullptr;
  sign_ = nullptr;
  questionMarkBlockColor_.reset();
  for (Part& part : parts_) part.originMaterials.clear();
}

void ProductLook::SetGold() {
  engine::MeshRenderer* root = RootRenderer();
  if (!root) return;
  GoldLookPort& gold = Service<GoldLookPort>();
  if (const engine::MaterialPtr shared = gold.GetGoldMaterial()) {
    goldMaterial_ = shared->Instantiate();
    const glm::vec3 size = root->WorldBounds().size;
    // Tiling is the inverse of the world size: 2 wide and 0.5 deep gives 0.5 and 2. The lower
    // limit avoids a division by zero for a flat mesh.
    goldMaterial_->baseMapTiling = 1.f / glm::max(glm::vec2(size.x, size.z), 1e-3f);
    goldMaterial_->baseMapOffset = {0.5f, 0.f};
    std::vector<engine::MaterialPtr> materials = root->SharedMaterials();
    materials.push_back(goldMaterial_);
    root->SetMaterials(std::move(materials));
  }
  SetGoldLightEffect(gold.GoldProductHitPoint());
}

void ProductLook::SetGoldInfo(int hitPoint) {
  if (!object_) return;
  GoldLookPort& gold = Service<GoldLookPort>();
  if (const engine::Handle effect(gold.PopGoldBreakEff(object_->GetTransform().WorldPosition())); effect) {
    effect->SetActive(true);
    foundation::TimeManager::Instance().SetupAlert(
        kGoldBreakSeconds, effect.Get(), [effect] { Service<GoldLookPort>().BackGoldBreakEff(effect.Get()); });
  }
  if (goldMaterial_ && hitPoint == 0) {
    std::vector<engine::MaterialPtr> materials = RootRenderer()->SharedMaterials();
    // goldMaterial_ is null afterwards, so further calls change neither materials nor texture.
    std::erase(materials, std::exchange(goldMaterial_, nullptr));
    RootRenderer()->SetMaterials(std::move(materials));
  } else if (goldMaterial_) {
    goldMaterial_->baseMap = gold.GetGoldMaterialTexture(hitPoint);
  }
  SetGoldLightEffect(hitPoint);
}

void ProductLook::SetGoldLightEffect(int hitPoint) {
  // Calls with 1 or more hit points share one light: it is borrowed at the first and kept by the
  // later ones, and 0 gives it back.
  if (hitPoint == 0 && goldLightEffect_)
    Service<GoldLookPort>().BackGoldLightEffect(std::exchange(goldLightEffect_, nullptr).Get());
  if (hitPoint < 1 || goldLightEffect_ || !object_) return;

  goldLightEffect_ = Service<GoldLookPort>().PopGoldLightEffect(object_.Get());
  if (!goldLightEffect_) return;
  const float scale = object_->GetTransform().LocalScale().x;
  const glm::vec3 size = RootMeshSize() * scale;
  goldLightEffect_->GetTransform().SetLocalPosition({0.f, size.y * 0.5f, size.z * 0.5f});
  if (auto* particles = goldLightEffect_->GetComponentInChildren<engine::ParticleSystem>(true))
    particles->SetShapeScale(glm::vec3(size.x, size.y, 1.f) * (scale * 0.9f));
}

}  // namespace play
