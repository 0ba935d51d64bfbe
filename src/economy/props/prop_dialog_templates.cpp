/*
 * Builds the dialogs that sell props and energy and registers each builder under its dialog's
 * path. A builder has the kit lay out a frame, fills its panel, gathers the nodes in the dialog's
 * Parts and moves those into the component it adds last. The prop dialog and the energy box share
 * AddRow for their gold and ad offers and AddCostSlots for their cash packs. What depends on the
 * prop or its price is left blank here and written by the dialog.
 */
#include "economy/props/prop_dialog_templates.h"

#include "economy/energy/energy_box.h"
#include "economy/props/buy_prop_dialog.h"
#include "economy/props/prop_not_enough_dialog.h"
#include "engine/resources.h"
#include "engine/ui/layout_group.h"
#include "engine/services.h"
#include "shell/kit/kit.h"

namespace economy {
namespace {

using engine::SceneObject;
namespace kit = shell::kit;
using kit::Alignment;
using kit::Icon;

// An offer row: the prop's icon and pack size on the left of its button.
struct Row {
  // The whole row, so that an offer can be hidden together with its icon and count.
  SceneObject* root;
  shell::MButton* button;
  engine::Image* icon;
  engine::Text* count;
};

Row AddRow(SceneObject* panel, const std::string& name, float y, Icon buttonIcon, const std::string& key,
           kit::Tone tone) {
  // y counts from the panel's top edge and falls as it goes down. Rows are 100 high, so two of
  // them at -320 and -430 leave a gap of 10.
  SceneObject* row = kit::Node(panel, name, {0, y, 540, 100, Alignment::Top});
  kit::Panel(row, "Back", kit::Skin::Well, {0, 0, 540, 100});
  Row parts{};
  parts.root = row;
  // No sprite yet: the prop dialog sets one in Init once it knows its prop, and the energy box
  // sets its own right after this call.
  parts.icon = kit::Picture(row, "Icon", engine::SpritePtr(), {-210, 0, 80, 80});
  parts.count = kit::Label(row, "Count", "", {-120, 0, 90, 50}, kit::Outlined(32));
  parts.button = kit::Button(row, "Button", buttonIcon, key, {130, 0, 240, 84}, tone);
  return parts;
}

// Slots for the cash packs, side by side; those the store fills are centred in the row.
void AddCostSlots(SceneObject* row, int count, float height, std::vector<engine::Handle<SceneObject>>& slots) {
  // The group places its children, so each slot can be created at 0, 0. Three slots of 170 with
  // gaps of 15 take 540 of the 560 that both callers give the row.
  row->AddComponent<engine::HorizontalLayoutGroup>(15.f);
  for (int i = 0; i < count; ++i) slots.emplace_back(kit::Node(row, "CostItem" + std::to_string(i), {0, 0, 170, height}));
}

void BuildBuyPropDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2520", {620, BuyPropDialog::kHeightGold});
  BuyPropDialog::Parts parts;
  SceneObject* panel = frame.panel;
  // The height given to the frame is only a start: the dialog resizes the panel through this
  // handle once it knows which offers are on show.
  parts.tfRoot = panel;
  parts.closeBtn = frame.close;
  parts.imgIco = kit::Picture(panel, "Icon", engine::SpritePtr(), {0, -170, 140, 140, Alignment::Top});
  parts.getPropCount = kit::Label(panel, "GetCount", "", {60, -215, 120, 50, Alignment::Top}, kit::Outlined(36));
  const Row gold = AddRow(panel, "Gold", -320, Icon::Coin, "", kit::Tone::Green);
  parts.buyBtn = gold.button;
  parts.imgBuyIcon = gold.icon;
  parts.goldPropNumTex = gold.count;
  // The gold button is created without a label of its own, and its text takes the price.
  parts.goldTex = kit::TextOf(gold.button);
  const Row ad = AddRow(panel, "Ad", -430, Icon::Video, "Language2522", kit::Tone::Orange);
  parts.adRoot = ad.root;
  parts.btnAdv = ad.button;
  parts.imgAdIcon = ad.icon;
  parts.adPropNumTex = ad.count;
  // The cash packs above the gold pack's banner, both inside the panel's lower end.
  parts.costRoot = kit::Node(panel, "Cost", {0, 275, 560, 270, Alignment::Bottom});
  AddCostSlots(parts.costRoot.Get(), BuyPropDialog::kMaxItemNum, 250, parts.costItems);
  // Like the cash packs it hangs from the bottom edge, while the offer rows hang from the top. A
  // taller panel therefore opens room between the two groups: 917 in place of 535 adds 382.
  parts.goldBanner = kit::Node(panel, "GoldBanner", {0, 82, 540, 100, Alignment::Bottom});
  parts.goldBanner->SetActive(false);
  root.AddComponent<BuyPropDialog>(std::move(parts));
}

void BuildPropNotEnoughDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2521", {600, 560}, kit::Tone::Purple);
  PropNotEnoughDialog::Parts parts;
  parts.closeBtn = frame.close;
  parts.iconImg = kit::Picture(frame.panel, "Icon", engine::SpritePtr(), {0, 50, 180, 180});
  parts.numTex = kit::Label(frame.panel, "Num", "", {80, -20, 120, 60}, kit::Outlined(44));
  parts.fullBtn = kit::Button(frame.panel, "Buy", "", {0, -180, 320, 104}, kit::Tone::Purple);
  parts.priceText = kit::TextOf(parts.fullBtn.Get());
  // The parts are moved into the component, so nothing may read them after this line.
  root.AddComponent<PropNotEnoughDialog>(frame.panel, std::move(parts));
}

void BuildEnergyBox(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2524", {620, 760});
  EnergyBox::Parts parts;
  SceneObject* panel = frame.panel;
  // The background is the image on the frame's panel itself, not a node added for it.
  parts.bg = panel->GetComponent<engine::Image>();
  parts.btnClose = frame.close;
  kit::Picture(panel, "Heart", Icon::Heart, {0, -160, 130, 130, Alignment::Top});
  const Row gold = AddRow(panel, "Gold", -300, Icon::Coin, "", kit::Tone::Green);
  // Energy is all this box sells, so the heart can be set once here and in the ad row below.
  gold.icon->SetSprite(kit::SpriteOf(Icon::Heart));
  parts.btnBuy = gold.button;
  parts.goldEnergyNumTex = gold.count;
  parts.goldTex = kit::TextOf(gold.button);
  const Row ad = AddRow(panel, "Ad", -410, Icon::Video, "Language2522", kit::Tone::Orange);
  ad.icon->SetSprite(kit::SpriteOf(Icon::Heart));
  // Despite its name this is the whole ad row; the button inside it goes to btnAdv.
  parts.adButton = ad.root;
  parts.btnAdv = ad.button;
  parts.adEnergyNumTex = ad.count;
  // Slots and row are both 20 lower than in the prop dialog: 230 within 250, against 250 within
  // 270.
  AddCostSlots(kit::Node(panel, "Cost", {0, 150, 560, 250, Alignment::Bottom}), 3, 230, parts.costItems);
  root.AddComponent<EnergyBox>(std::move(parts));
}

}  // namespace

// Has to run before one of these dialogs is asked for by its path.
void RegisterPropDialogTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(EnergyBox::kPath, BuildEnergyBox);
  resources.RegisterTemplate(BuyPropDialog::kPath, BuildBuyPropDialog);
  resources.RegisterTemplate(PropNotEnoughDialog::kPath, BuildPropNotEnoughDialog);
}

}  // namespace economy
