/*
 * Builds the template that ComboWordCreate instantiates for its words, and the node that carries
 * ComboWordCreate itself. Each instance holds the captions of all skins; choosing a skin shows one
 * of them and tints the shared glow.
 */
#include "engine/animation/skeleton_figure.h"
#include "play/hud/combo_word_create.h"
#include "play/hud/hud_templates.h"
#include "shell/kit/kit.h"
#include "shell/ui/tips/tip_fade.h"

namespace play {
namespace {

namespace kit = shell::kit;
using engine::Animated;
using engine::AnimationClip;
using engine::Ease;
using kit::Tone;

// Row i serves skin i + 1, so a combo of two, index 0, shows the green first row. A row left out
// would still compile, with a null key.
constexpr struct {
  const char* key;
  Tone tone;
} kWords[ComboWordCreate::kSkinCount] = {{"Language1400", Tone::Green},
                                         {"Language1401", Tone::Blue},
                                         {"Language1402", Tone::Purple},
                                         {"Language1403", Tone::Orange},
                                         {"Language1404", Tone::Red}};

void BuildComboWord(engine::SceneObject& root) {
  root.MakeRect();
  engine::SceneObject* body = kit::Node(root, "Body");
  auto* figure = root.AddComponent<engine::SkeletonFigure>();
  engine::Image* glow = kit::Picture(body, "Glow", kit::Icon::Glow, {0, 0, 380, 170});
  glow->SetPreserveAspect(false);

  // Each skin shows its own caption.
  engine::SceneObject* words = kit::Node(body, "Words");
  // The caption node takes the skin's name, which is how the callback below picks it among its
  // siblings.
  for (int i = 0; i < ComboWordCreate::kSkinCount; ++i) {
    const std::string skin = std::to_string(i + 1);
    const kit::Shades shades = kit::ShadesOf(kWords[i].tone);
    kit::Caption(words, skin, kWords[i].key, {0, 0, 370, 90}, kit::Outlined(60, kit::kWhite, shades.dark));
    // Captured by value, since the callback runs after this loop's locals are gone.
    figure->AddSkin(skin, [=] {
      glow->SetColor(shades.base);
      for (const auto& word : words->Children()) word->SetActive(word->Name() == skin);
    });
  }

  // The three clips join on Body's scale: "show" ends at 1, where "idle" starts and ends, so it
  // can repeat without a jump.
  figure->AddAnimation(AnimationClip("show")
                           .Animate("Body", Animated::Scale, {{0, 0}, {0.25f, 1, Ease::OutBack}})
                           .Animate("Body", Animated::RotationZ, {{0, -14}, {0.25f, 4}}));
  figure->AddAnimation(AnimationClip("idle").Animate("Body", Animated::Scale, {{0, 1}, {0.25f, 1.06f}, {0.5f, 1}}));
  // Starts from 1.06, the peak of "idle".
  figure->AddAnimation(AnimationClip("out").Animate("Body", Animated::Scale, {{0, 1.06f}, {0.25f, 0, Ease::InBack}}));
  root.AddComponent<shell::TipFade>(figure)->showTime = 0.7f;
}

}  // namespace

ComboWordCreate* AddComboWords(engine::SceneObject& root) {
  return kit::Cover(root, "ComboWords")->AddComponent<ComboWordCreate>(engine::Template("ComboWord", BuildComboWord));
}

}  // namespace play
