/*
 * Builds the object trees of the bank's dialog and of its gold animation, and registers them under
 * the paths their classes name. Each builder lays out nodes inside the root it is given, then
 * attaches the component that works with them. The two dialog templates share one builder and
 * differ only in the tone of their banner.
 */
#include "economy/pigbank/pig_bank_dialog.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "shell/kit/kit.h"

namespace economy {
namespace {

using engine::SceneObject;
namespace kit = shell::kit;

void BuildPigBankDialog(SceneObject& root, kit::Tone banner) {
  const kit::Frame frame = kit::DialogFrame(root, "Language1510", {640, 720}, banner);
  // Value-initialised, so a pointer that no line below sets is null and not garbage.
  PigBankDialog::Nodes nodes{};
  nodes.panel = frame.panel;
  nodes.closeButton = frame.close;
  kit::Picture(frame.panel, "Pig", kit::Icon::Pig, {0, 150, 220, 220});
  nodes.contentText = kit::Caption(frame.panel, "Content", "Language1511", {0, 0, 540, 90}, {30});
  nodes.goldProgressImage = kit::ProgressBar(frame.panel, "Progress", {0, -90, 480, 44}, kit::Tone::Yellow);
  nodes.nowGoldText = kit::Label(frame.panel, "NowGold", "", {0, -90, 460, 40}, kit::Outlined(28));
  // The two amounts stand at -240 and 240, half the bar's width of 480, which puts them under its
  // ends.
  nodes.minReward = kit::Node(frame.panel, "MinReward", {0, -145, 480, 40});
  nodes.mixGoldRewardText = kit::Label(nodes.minReward, "Min", "", {-240, 0, 120, 36}, {26});
  nodes.maxGoldRewardText = kit::Label(frame.panel, "Max", "", {240, -145, 120, 36}, {26});
  // The hint shares the row of the two amounts: 360 wide around 0, it reaches 180 to either side,
  // just where the 120-wide labels begin.
  nodes.objFullHint = &kit::Caption(frame.panel, "FullHint", "Language1512", {0, -145, 360, 40}, {28})->Object();
  // It buys the pig out, so it shows the price.
  nodes.okButton = kit::Button(frame.panel, "Buy", "", {0, -250, 320, 104});
  nodes.priceText = kit::TextOf(nodes.okButton);
  // The component receives the nodes as it is created, so they all have to be set by then.
  root.AddComponent<PigBankDialog>(nodes);
}

void BuildGetGoldAnimation(SceneObject& root) {
  kit::Stretch(root);
  SceneObject* panel = kit::Node(root, "Root", {0, 0, 500, 500});
  kit::Picture(panel, "Rays", kit::Icon::Rays, {0, 0, 500, 500}, kit::kGold.WithAlpha(0.6f));
  kit::Picture(panel, "Coins", kit::Icon::Coins, {0, 0, 260, 260});
  root.AddComponent<PigBankGetGoldAnimation>(panel);
}

}  // namespace

void RegisterPigBankTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  // A template is handed the root alone, so a lambda supplies the tone.
  resources.RegisterTemplate(PigBankDialog::kPath, [](SceneObject& root) { BuildPigBankDialog(root, kit::Tone::Blue); });
  resources.RegisterTemplate(PigBankDialog::kWinterPath,
                             [](SceneObject& root) { BuildPigBankDialog(root, kit::Tone::Purple); });
  resources.RegisterTemplate(PigBankGetGoldAnimation::kPath, BuildGetGoldAnimation);
}

}  // namespace economy
