/*
 * Builds the node tree of the level reward dialog and registers that builder under the dialog's
 * path. The builder collects pointers to the nodes it makes in one struct and passes it to the
 * dialog component, which is added last. A node that the component needs must therefore be in the
 * struct before that final step.
 */
#include "economy/userlevel/use_level_reward_dialog.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/kit/kit.h"

namespace economy {
namespace {

using engine::Alignment;
using engine::SceneObject;
namespace kit = shell::kit;

void BuildUseLevelRewardDialog(SceneObject& root) {
  kit::Stretch(root);
  UseLevelRewardDialog::Nodes nodes{};
  nodes.panel = kit::Node(root, "Root", {0, 0, 640, 760});
  SceneObject* title = kit::Node(nodes.panel, "Title", {0, 300, 600, 110});
  nodes.canvasGroupTitle = title->AddComponent<engine::CanvasGroup>();
  kit::Caption(title, "Text", "Language1500", {0, 0, 600, 100}, kit::Outlined(64, kit::kGold, kit::kInk));
  kit::Picture(nodes.panel, "Rays", kit::Icon::Rays, {0, 60, 560, 560}, kit::kGold.WithAlpha(0.4f));
  nodes.rewardIcon = kit::Picture(nodes.panel, "RewardIcon", kit::Icon::Coin, {0, 70, 200, 200});
  nodes.rewardCount = kit::Label(nodes.panel, "RewardCount", "", {0, -70, 300, 80}, kit::Outlined(56));

  SceneObject* buttons = kit::Node(nodes.panel, "Buttons", {0, -250, 600, 240});
  // One group sits above both buttons, so a single alpha covers the pair.
  nodes.canvasGroupBtn = buttons->AddComponent<engine::CanvasGroup>();
  nodes.btnAd = kit::Button(buttons, "Ad", kit::Icon::Video, "Language1301", {0, 50, 400, 108}, kit::Tone::Orange);
  nodes.btnContinue = kit::Button(buttons, "Continue", "Language1501", {0, -80, 300, 90}, kit::Tone::Blue);

  // The gold counter, and where the icons land.
  nodes.moneyText = kit::Counter(root, "Money", kit::Icon::Coin, {-130, -60, 200, 60, Alignment::TopRight});
  // Found by name below the counter made just above, so this path has to change along with the
  // counter's node names.
  nodes.moneyPropTransform = root.Find("Money/Icon");
  nodes.hintPropTransform = kit::Node(root, "HintTarget", {140, 150, 10, 10, Alignment::BottomLeft});
  nodes.otherPropTransform = kit::Node(root, "OtherTarget", {0, 150, 10, 10, Alignment::Bottom});
  nodes.flyObjectImage = kit::Picture(root, "FlyObject", kit::Icon::Coin, {0, 0, 72, 72});
  // Inactive from the start, so the picture stays out of sight until something activates it.
  nodes.flyObjectImage->Object().SetActive(false);
  root.AddComponent<UseLevelRewardDialog>(nodes);
}

}  // namespace

void RegisterUserLevelTemplates() {
  engine::Service<engine::Resources>().RegisterTemplate(UseLevelRewardDialog::kPath, BuildUseLevelRewardDialog);
}

}  // namespace economy
