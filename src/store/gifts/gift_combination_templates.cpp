/*
 * Builds the scene objects of the combination gift in code and registers the builders as
 * templates, so that they run when a template is instantiated, not at registration. A dialog
 * template lays out a frame with one column per offer and hands the collected nodes to
 * GiftCombinationDialog. The columns start without reward rows; those are separate templates of
 * one or two cells. The same registration adds the home screen's entrance button and a popup step,
 * which both reach the button through GiftCombinationButton::Current() and do nothing while there
 * is none.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/layout_group.h"
#include "screens/ports/home_entrances.h"
#include "shell/kit/kit.h"
#include "shell/widgets/entrance_cell.h"
#include "store/gifts/gift_combination_dialog.h"
#include "store/gifts/gift_combination_manager.h"
#include "store/gifts/reward_item.h"

namespace store {
namespace {

using engine::SceneObject;
namespace kit = shell::kit;

constexpr float kRowScale = 0.75f;

void BuildRow(SceneObject& root, int cells) {
  // The size is set before scaling: two cells give 260 by 150, drawn at 195 by 112.5.
  root.MakeRect().SetSizeDelta({130.f * static_cast<float>(cells), 150});
  root.GetTransform().SetLocalScale(glm::vec3(kRowScale));
  root.AddComponent<engine::HorizontalLayoutGroup>(10.f);
  std::vector<RewardItem*> items;
  for (int i = 0; i < cells; ++i) {
    SceneObject* cell = engine::Service<engine::Resources>().Instantiate(RewardItem::kPath, &root);
    // A cell that could not be instantiated, or has no RewardItem, is left out, so the list can be
    // shorter than `cells` but holds no null.
    if (auto* item = cell ? cell->GetComponent<RewardItem>() : nullptr) items.push_back(item);
  }
  root.AddComponent<GiftCombinationItem>(&root, std::move(items));
}

// An offer column: its rows of rewards above its buy button.
GiftCombinationDialog::GiftItem AddOffer(SceneObject* panel, int index, int count, float x, float width) {
  GiftCombinationDialog::GiftItem item;
  item.Index = index;
  item.Count = count;
  item.Root = &kit::Panel(panel, "Offer" + std::to_string(index), kit::Skin::Card, {x, -72, width, 560})->Object();
  // Only the empty parent of the rows is made here; `count` travels in the item as the number of
  // rows wanted.
  item.RewardParent = kit::Node(item.Root, "Rewards", {0, -240, width, 440, kit::Alignment::Top});
  // The rows stand smaller than their rectangles: they overlap by what their scale takes off.
  auto* layout = item.RewardParent->AddComponent<engine::VerticalLayoutGroup>(-150 * (1 - kRowScale) + 8);
  layout->childAlignment = kit::Alignment::Top;
  item.BuyButton = kit::Button(item.Root, "Buy", "", {0, 60, width - 30, 84, kit::Alignment::Bottom});
  item.PriceTex = kit::TextOf(item.BuyButton);
  return item;
}

// `counts`: the rows of each offer, the main offer first.
void BuildDialog(SceneObject& root, const std::vector<int>& counts) {
  // Narrower than the screen, so that the close button stays on it; the heading and the countdown above the offers,
  // which stand inside the frame's rim.
  const kit::Frame frame = kit::DialogFrame(root, "", {690, 780}, kit::Tone::Orange);
  GiftCombinationDialog::Nodes nodes;
  nodes.panel = frame.panel;
  nodes.titleTex = frame.title;
  nodes.closeButton = frame.close;
  kit::Caption(frame.panel, "Heading", "Language2758", {0, -100, 500, 44, kit::Alignment::Top}, {30, kit::kInk});
  SceneObject* timer = kit::Node(frame.panel, "Timer", {0, -148, 400, 50, kit::Alignment::Top});
  kit::Caption(timer, "EndsIn", "Gift_EndsIn", {-90, 0, 200, 44}, {26});
  nodes.timeTex = kit::Label(timer, "Time", "", {100, 0, 180, 44}, {28, kit::kInk});
  // Columns of 204 at a pitch of 214 leave 10 between neighbours; a single offer gets a wider
  // column.
  const float width = counts.size() > 1 ? 204 : 320, pitch = 214;
  // Centres the columns on the panel: three offers stand at -214, 0 and 214, a single one at 0.
  // `counts` must not be empty, because size() - 1 is unsigned and would wrap.
  const float first = -pitch * static_cast<float>(counts.size() - 1) / 2;
  for (std::size_t i = 0; i < counts.size(); ++i)
    nodes.giftsItem.push_back(
        AddOffer(frame.panel, static_cast<int>(i), counts[i], first + pitch * static_cast<float>(i), width));
  // Comes last, since the nodes are moved into the component and have to be complete by then.
  root.AddComponent<GiftCombinationDialog>(std::move(nodes));
}

void BuildButton(SceneObject& slot) {
  using Cell = shell::EntranceCell;
  SceneObject* root = kit::Node(&slot, "Root", {0, 0, Cell::kWidth, Cell::kHeight});
  shell::MButton* entrance = kit::IconButton(root, "Entrance", kit::Icon::Gift, Cell::kButton, kit::Tone::Purple);
  // The plate takes no raycasts, so it does not catch presses meant for the entrance button.
  kit::Panel(root, "Plate", kit::Skin::Plate, Cell::kPlate)->SetRaycastTarget(false);
  engine::Text* timer = kit::Label(root, "Timer", "", Cell::kPlate, kit::Outlined(Cell::kLabelSize));
  // The component sits on the slot, the parent of the root that it is given, so it stays outside
  // the part it shows and hides.
  slot.AddComponent<GiftCombinationButton>(root, entrance, timer);
}

// The combination gift's step of the home queue: the queue goes on when its dialog closes, or at once.
void QueueCombinationGift(screens::HomeVisit& visit) {
  GiftCombinationButton* button = GiftCombinationButton::Current();
  if (!button) return;
  const screens::HomeVisit* home = &visit;
  // The dialog may close long after this step ran. The handle tells whether the button still
  // exists, and the raw `home` pointer is used only after that check.
  const engine::Handle<GiftCombinationButton> alive = button;
  screens::HomeVisit::PushBack({button,
                                [home, alive] {
                                  GiftCombinationManager::Instance().TryAutoPopGift([home, alive] {
                                    if (alive) home->CheckPopup();
                                  });
                                },
                                "GiftCombination"});
}

}  // namespace

void RegisterGiftCombinationScreens() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(GiftCombinationDialog::kItemTemplate, [](SceneObject& root) { BuildRow(root, 1); });
  resources.RegisterTemplate(GiftCombinationDialog::kDoubleItemTemplate, [](SceneObject& root) { BuildRow(root, 2); });
  // Ties the lists below to the dialog's slot numbers: {3, 2, 2} makes three offers and {3} makes
  // one. Change a list and its constant together.
  static_assert(GiftCombinationDialog::kCombinationSlots == 3 && GiftCombinationDialog::kLoopSlots == 1);
  resources.RegisterTemplate(std::string(BaseGiftDialog::kFolder) + GiftCombinationDialog::kCombinationTemplate,
                             [](SceneObject& root) { BuildDialog(root, {3, 2, 2}); });
  resources.RegisterTemplate(std::string(BaseGiftDialog::kFolder) + GiftCombinationDialog::kLoopTemplate,
                             [](SceneObject& root) { BuildDialog(root, {3}); });
  screens::HomeEntrances::Register(screens::HomeSlot::GiftCombination,
                                   {.build = BuildButton, .refresh = [](screens::HomeVisit&) {
                                      GiftCombinationButton* button = GiftCombinationButton::Current();
                                      if (button) button->Init();
                                      // The slot stays: the button shows and hides its own root.
                                      return button != nullptr;
                                    }});
  screens::HomePopupHooks::Set(screens::HomePopupStep::CombinationGift, QueueCombinationGift);
}

}  // namespace store
