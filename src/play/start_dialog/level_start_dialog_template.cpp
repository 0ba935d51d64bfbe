/*
 * Builds the level start dialog's node tree in code: a framed panel with a row of bulbs, a booster
 * place on the left, a prop place on the right and a start button below. The helpers fill one
 * Nodes struct as they go, which is then handed to the dialog component. The buttons are wired
 * last, since their listeners need that component.
 */
#include "play/effects/bulbs_ctrl.h"
#include "play/start_dialog/level_start_dialog.h"
#include "shell/kit/kit.h"

namespace play {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;

// Returns the node it switches off, so a part that starts hidden can be stored in Nodes in one
// expression.
SceneObject* Hidden(SceneObject& node) {
  node.SetActive(false);
  return &node;
}

// Nine bulbs, 56 units apart, run from x = -224 to 224. Each is a toggle whose checkmark is the
// lit picture, and BulbsCtrl gets them in order from left to right.
void AddBulbs(SceneObject* panel) {
  SceneObject* row = kit::Node(panel, "Bulbs", {0, 185});
  auto* control = row->AddComponent<BulbsCtrl>();
  for (int i = -4; i <= 4; ++i) {
    SceneObject& bulb = kit::Picture(row, "Bulb", Icon::Circle, {56.f * i, 0, 24, 24}, kit::kSand)->Object();
    auto* toggle = bulb.AddComponent<engine::Toggle>();
    toggle->SetCheckmark(&kit::Picture(bulb, "Light", Icon::Circle, {0, 0, 28, 28}, kit::kGold)->Object());
    // Odd positions start lit: -3, -1, 1 and 3. Comparing with 0 matters, because -3 % 2 is -1 in
    // C++, not 1.
    toggle->SetIsOn(i % 2 != 0);
    control->bulbs.emplace_back(toggle);
  }
}

// The coloured and the grey flame lie on the same spot. The coloured one starts hidden, so the
// booster first appears as not usable, with an empty bar.
void AddBoosterPlace(SceneObject* panel, LevelStartDialog::Nodes& nodes) {
  nodes.boosterObj = &kit::Panel(panel, "Booster", kit::Skin::Well, {-125, 25, 220, 230})->Object();
  const kit::Place icon{0, 28, 130, 130};
  nodes.boosterCanUseIcon = Hidden(kit::Picture(nodes.boosterObj, "CanUse", Icon::Flame, icon)->Object());
  engine::Image* unusable = kit::Picture(nodes.boosterObj, "NotCanUse", Icon::Flame, icon);
  unusable->SetMaterial(engine::UiMaterial::Grey);
  nodes.boosterNotCanUseIcon = &unusable->Object();
  const kit::Place bar{0, -74, 180, 36};
  nodes.barImg = kit::ProgressBar(nodes.boosterObj, "Bar", bar);
  nodes.barImg->SetFillAmount(0);
  nodes.barTex = kit::Label(nodes.boosterObj, "BarText", "", bar, kit::Outlined(24));
}

void AddPropPlace(SceneObject* panel, LevelStartDialog::Nodes& nodes) {
  // The whole well is the button; the unlocked and the locked look are two covers inside it, of
  // which the unlocked one shows at first.
  nodes.selectBtn = kit::AsButton(kit::Panel(panel, "Prop", kit::Skin::Well, {125, 25, 220, 230}));
  nodes.propUnlockObj = kit::Cover(nodes.selectBtn, "Unlocked");
  kit::Picture(nodes.propUnlockObj, "Icon", Icon::Hint, {0, 5, 140, 140});
  nodes.propNumTex = kit::Badge(nodes.propUnlockObj, "Count", {68, -72, 60, 60});
  // Badge returns only the label, so the badge's node is fetched by the name given to it above;
  // the two names must stay equal.
  nodes.propNumObj = nodes.propUnlockObj->Find("Count");
  nodes.propNumObj->SetActive(false);  // until there is a count
  nodes.propSelected = Hidden(kit::Picture(nodes.propUnlockObj, "Selected", Icon::Tick, {68, 76, 64, 64})->Object());
  nodes.propLockObj = Hidden(*kit::Cover(nodes.selectBtn, "Locked"));
  kit::Picture(nodes.propLockObj, "Lock", Icon::Lock, {0, 25, 110, 110});
  nodes.unlockLvTex = kit::Label(nodes.propLockObj, "Level", "", {0, -72, 190, 40});
}

}  // namespace

void LevelStartDialog::Build(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "", {600, 580});
  Nodes nodes{};
  nodes.titleTex = frame.title;
  AddBulbs(frame.panel);
  AddBoosterPlace(frame.panel, nodes);
  AddPropPlace(frame.panel, nodes);
  shell::MButton* start = kit::Button(frame.panel, "Start", "Language276", {0, -185, 320, 104});

  // The dialog copies the struct into a const member, so pointers set after this would not reach
  // it.
  auto* dialog = root.AddComponent<LevelStartDialog>(frame.panel, nodes);
  nodes.selectBtn->onClick.AddListener(dialog, &LevelStartDialog::ClickSelect);
  start->onClick.AddListener(dialog, &LevelStartDialog::ClickStart);
  frame.close->onClick.AddListener(dialog, [dialog] { dialog->_Close(); });
}

}  // namespace play
