/*
 * Holds the concrete effects behind InteractableSetBase, each changing one thing: colour, sprite,
 * size, position or visibility. The enabled look is captured on creation and the disabled one is
 * read from a public field at each switch. A change to such a field therefore shows only at the
 * next Interactable(false).
 */
#pragma once
// The effects a button or switch drives. Their public fields hold the disabled look.
#include <utility>
#include <vector>

#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/widgets/interactable_set_base.h"

namespace shell {

// Recolours every Target on its node.
template <class Target, auto GetColor, auto SetColor>
class InteractableRecolor : public InteractableSetBase {
 public:
  explicit InteractableRecolor(engine::Color disabled = {0.5f, 0.5f, 0.5f, 1}) : color(disabled) {}

  // One disabled colour for all targets, alpha included; the enabled colours are kept for each
  // target.
  engine::Color color;

  // May be called again to take over a new enabled look, but only while the node shows it, or the
  // disabled colour would be captured as the enabled one.
  void InitSet() override {
    captured_.clear();
    for (Target* target : Object().template GetComponents<Target>())
      captured_.emplace_back(target, (target->*GetColor)());
  }
  void Interactable(bool b_interactable) override {
    // Targets added after the capture are not in the list and keep their colour; destroyed ones
    // are skipped.
    for (const auto& [target, enabled] : captured_)
      if (target) (target.Get()->*SetColor)(b_interactable ? enabled : color);
  }

 private:
  std::vector<std::pair<engine::Handle<Target>, engine::Color>> captured_;
};

// Effect must offer EffectColor and SetEffectColor, which the template calls through member
// pointers.
template <class Effect>
using InteractableRecolorEffect = InteractableRecolor<Effect, &Effect::EffectColor, &Effect::SetEffectColor>;

using InteractableSetOutLine = InteractableRecolorEffect<engine::Outline>;
using InteractableSetShadow = InteractableRecolorEffect<engine::Shadow>;
using InteractableSetColor = InteractableRecolor<engine::Text, &engine::Text::GetColor, &engine::Text::SetColor>;
// A node draws one label, so this is the same effect.
using InteractableSetText = InteractableSetColor;

class InteractableSetImageBase : public InteractableSetBase {
 public:
  using VoidDelegate = engine::UiEvent<InteractableSetImageBase*>;

  // Passes the effect itself, so one listener can serve several.
  VoidDelegate onLoadCompleted;  // after each change of the look

  // Looked up on each call and null without an Image, so callers check it.
  engine::Image* GetGraphic() const { return Object().GetComponent<engine::Image>(); }
};

class InteractableSetImage final : public InteractableSetImageBase {
 public:
  explicit InteractableSetImage(engine::SpritePtr disabled = nullptr) : sprite(std::move(disabled)) {}

  engine::SpritePtr sprite;

  void InitSet() override;
  void Interactable(bool b_interactable) override;

 private:
  engine::SpritePtr spriteOld_;
};

class InteractableSetSize final : public InteractableSetImageBase {
 public:
  // Left at the default, the disabled size delta is zero.
  explicit InteractableSetSize(glm::vec2 disabled = {0, 0}) : size(disabled) {}

  glm::vec2 size;

  void InitSet() override;
  void Interactable(bool b_interactable) override;

 private:
  glm::vec2 sizeOld_{0.f};
};

class InteractableSetPos final : public InteractableSetBase {
 public:
  explicit InteractableSetPos(glm::vec2 disabled = {0, 0}) : pos(disabled) {}

  glm::vec2 pos;

  void InitSet() override;
  void Interactable(bool b_interactable) override;

 private:
  glm::vec2 oldPos_{0.f};
};

// Shows one node when enabled and the other when disabled.
class InteractableSetShow final : public InteractableSetBase {
 public:
  InteractableSetShow(engine::SceneObject* on, engine::SceneObject* off) : objOn(on), objOff(off) {}

  engine::Handle<engine::SceneObject> objOn, objOff;

  void Interactable(bool b_interactable) override;
};

class InteractableSetSingleShow final : public InteractableSetBase {
 public:
  explicit InteractableSetSingleShow(engine::SceneObject* shown) : obj(shown) {}

  engine::Handle<engine::SceneObject> obj;

  void Interactable(bool b_interactable) override;
};

// Switches its own node. SubscribeAll passes over inactive children, so such a child must be
// active when the button or switch is created, or be told to Follow.
class InteractableSetSHowOrHide final : public InteractableSetBase {
 public:
  void Interactable(bool b_interactable) override { Object().SetActive(b_interactable); }
};

}  // namespace shell
