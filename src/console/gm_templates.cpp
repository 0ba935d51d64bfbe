/*
 * Builds the console's window in code: the command list on the left, and on the right the selected
 * command's inputs or one of three editors. RegisterGMTemplates files BuildGMLayer under
 * GMDialog::kPath; BuildGMLayer makes the node tree and stores handles to its parts in GMDialog
 * and in the list components. The Make functions are handed to those components as item templates,
 * to be called for one row at a time. Several parts are found again by node name, so a name and
 * the Find path that uses it have to change together.
 */
#include "console/gm_templates.h"

#include "console/gm_dialog.h"
#include "console/gm_gift_editors.h"
#include "console/gm_items.h"
#include "console/gm_user_label_scroll.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "shell/kit/kit.h"
#include "store/gifts/reward_item.h"

namespace console {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Alignment;
using kit::Tone;

constexpr float kPanelWidth = 700, kPanelHeight = 1240;
// With 20 kept free at both edges of the panel, 20 + 250 + 400 + 20 leaves 10 of the 700 as the
// gap. Widening either column uses that up first.
constexpr float kListWidth = 250, kSideWidth = 400;  // with a gap between them
constexpr float kRowHeight = 80;  // two lines of a long command's name
constexpr float kRewardScale = 0.55f;  // the gift dialog's cells, smaller
// Places are of centres: the editors fill the side below the execute button, their buttons at the bottom.
constexpr float kEditorHeight = 570, kEditorButtonsHeight = 85, kEditorButtonsY = 40;

// A scrolling column whose content stacks its rows from the top.
SceneObject* Column(kit::Parent parent, std::string name, const kit::Place& place) {
  engine::ScrollRect* view = kit::ScrollView(parent, std::move(name), place);
  // Rows belong under this child, but the function returns the view around it, so callers look
  // "Content" up again.
  SceneObject* content = view->Object().Find("Content");
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>(4.f);
  layout->childAlignment = Alignment::Top;
  layout->fitHeight = true;
  layout->padding = {.top = 4, .bottom = 4};
  return &view->Object();
}

GMItem* MakeItem(SceneObject& content) {
  engine::Image* cell = kit::Panel(content, "GMItem", kit::Skin::Card, {0, 0, kListWidth - 16, kRowHeight});
  auto* item = cell->Object().AddComponent<GMItem>();
  SceneObject* mask = &kit::Panel(cell, "Mask", kit::Skin::Rounded, {0, 0, kListWidth - 16, kRowHeight},
                                  kit::ShadesOf(Tone::Yellow).base)
                           ->Object();
  item->_mask = mask;
  item->_title = kit::Label(cell, "Title", "", {0, 0, kListWidth - 30, kRowHeight - 8}, {24});
  item->_toggle = cell->Object().AddComponent<engine::Toggle>();
  // The switch's checkmark is the same object as _mask, which GMItem::OnSelected also turns on and
  // off.
  item->_toggle->SetCheckmark(mask);
  return item;
}

// Row has to offer the fields of GMLabelRow, since the widgets are stored straight into them.
template <class Row>
Row* MakeLabelRow(SceneObject& content, const char* name) {
  SceneObject* node = kit::Node(content, name, {0, 0, kSideWidth - 16, 64});
  // Stays inactive until the list has called InitData: GMLabelRow::OnStarted copies the key and
  // value into the widgets, and before InitData both are empty.
  node->SetActive(false);
  auto* row = node->AddComponent<Row>();
  // Places are centres, so the label spans -191 to -45 and the field starts right there, running
  // to 105. Widening one means moving the other.
  row->userLabelText = kit::Label(node, "Label", "", {-118, 0, 146, 56}, {20, kit::kInk, {}, Alignment::Left});
  row->valueInputField = kit::Input(node, "Value", "", {30, 0, 150, 56});
  row->changeButton = kit::Button(node, "Change", "", {160, 0, 80, 56}, Tone::Blue);
  kit::TextOf(row->changeButton.Get())->SetText("改");
  return row;
}

GMUserLabelItem* MakeUserLabelItem(SceneObject& content) {
  return MakeLabelRow<GMUserLabelItem>(content, "GMUserLabelItem");
}

GMGiftPopConditionItem* MakeConditionItem(SceneObject& content) {
  auto* row = MakeLabelRow<GMGiftPopConditionItem>(content, "GMGiftPopConditionItem");
  row->_root = &row->Object();
  return row;
}

GMGiftItem* MakeGiftItem(SceneObject& content) {
  engine::Image* card = kit::Panel(content, "GMGiftItem", kit::Skin::Card, {0, 0, kSideWidth - 16, 250});
  // Inactive like the label rows, so that it does not show before its data is in.
  card->Object().SetActive(false);
  auto* item = card->Object().AddComponent<GMGiftItem>();
  item->_root = &card->Object();
  const kit::TextLook look{20, kit::kInk, {}, Alignment::Left};
  // The lines are 30 high and 32 apart. The fourth ends 133 below the card's top and the reward
  // cells begin at 150 (250 less 100 from the bottom), so a fifth line at -150 would run into
  // them.
  const auto line = [&](const char* name, float y) {
    return kit::Label(card, name, "", {-60, y, kSideWidth - 150, 30, Alignment::Top}, look);
  };
  item->_name = line("Name", -22);
  item->_productId = line("ProductId", -54);
  item->_giftId = line("GiftId", -86);
  item->_storeid = line("StoreId", -118);
  SceneObject* cells = kit::Node(card, "Rewards", {0, 60, kSideWidth - 40, 80, Alignment::Bottom});
  for (std::size_t n = 0; n < item->_rewardItems.size(); ++n) {
    // Centres fall at -135, -45, 45 and 135, which leaves 10 between cells 80 wide. The start is
    // -90 * (4 - 1) / 2, so another kRewardCells needs another start to stay centred.
    SceneObject* slot = kit::Node(cells, "Reward", {-135 + 90.f * static_cast<float>(n), 0, 80, 80});
    SceneObject* cell = engine::Service<engine::Resources>().Instantiate(store::RewardItem::kPath, slot);
    if (cell) cell->GetTransform().SetLocalScale(glm::vec3(kRewardScale));
    // The slot is kept even when no cell could be made; Cell is then null, and code that fills the
    // rewards has to check for that.
    item->_rewardItems[n].Root = slot;
    item->_rewardItems[n].Cell = cell ? cell->GetComponent<store::RewardItem>() : nullptr;
  }
  item->_buyButton = kit::Button(card, "Buy", "", {-80, -40, 140, 56, Alignment::TopRight}, Tone::Green);
  // The price is the buy button's own caption, not a separate label.
  item->_priceTex = kit::TextOf(item->_buyButton.Get());
  item->_showDialogButton = kit::Button(card, "Show", "", {-80, -104, 140, 56, Alignment::TopRight}, Tone::Blue);
  kit::TextOf(item->_showDialogButton.Get())->SetText("弹出");
  return item;
}

void BuildGMLayer(SceneObject& root) {
  kit::Stretch(root);
  engine::Image* panel = kit::Panel(root, "Root", kit::Skin::Dialog, {0, 0, kPanelWidth, kPanelHeight});
  auto* dialog = root.AddComponent<GMDialog>(&panel->Object());
  dialog->_content = &panel->Object();

  // The command list.
  SceneObject* list = Column(panel, "List", {20 + kListWidth / 2, 0, kListWidth, kPanelHeight - 40, Alignment::Left});
  // Its template, content and group are set here, ahead of OnStarted, because CreateItems returns
  // without making a row when the template or content is missing.
  auto* items = list->AddComponent<GMItemsController>();
  items->item = MakeItem;
  items->scrollContent = list->Find("Content");
  items->toggleGroup = list->AddComponent<engine::ToggleGroup>();

  // The selected command.
  SceneObject* side =
      kit::Node(panel, "Side", {-20 - kSideWidth / 2, 0, kSideWidth, kPanelHeight - 40, Alignment::Right});
  // Below the close button.
  dialog->_des = kit::Label(side, "Des", "", {0, -180, kSideWidth, 200, Alignment::Top},
                            {24, kit::kInk, {}, Alignment::TopLeft});
  dialog->_title1 = kit::Label(side, "Title1", "", {0, -310, kSideWidth, 40, Alignment::Top}, {26});
  dialog->_input1 = kit::Input(side, "Input1", "", {0, -370, kSideWidth, 64, Alignment::Top});
  // The second title and input share one node, so both can be hidden with a single switch.
  SceneObject* second = kit::Node(side, "InputFile", {0, -470, kSideWidth, 130, Alignment::Top});
  dialog->_inputFile = second;
  dialog->_title2 = kit::Label(second, "Title2", "", {0, 40, kSideWidth, 40}, {26});
  dialog->_input2 = kit::Input(second, "Input2", "", {0, -20, kSideWidth, 64});
  // The button ends 620 below the side's top. The side is 1200 high and the editors take its
  // lowest 570, starting at 630, so there is room for 10 more before they meet.
  shell::MButton* execute = kit::Button(side, "Execute", "", {0, -580, 240, 80, Alignment::Top}, Tone::Green);
  kit::TextOf(execute)->SetText("执行");
  execute->onClick.AddListener(dialog, &GMDialog::SetInfo);

  // The editors, in place of the inputs: a list with its buttons below it.
  const auto editor = [side](std::string name) {
    // All three editors fill this same rectangle and start inactive; two active at once would
    // cover each other.
    SceneObject* node =
        kit::Node(side, std::move(name), {0, kEditorHeight / 2, kSideWidth, kEditorHeight, Alignment::Bottom});
    // 570 - 85 leaves 485 for the list. The strip below holds the buttons: one 70 high, centred at
    // 40, spans 5 to 75.
    const float listHeight = kEditorHeight - kEditorButtonsHeight;
    Column(node, "Scroll", {0, -listHeight / 2, kSideWidth, listHeight, Alignment::Top});
    node->SetActive(false);
    return node;
  };
  SceneObject* labels = editor("UserLabelScroll");
  auto* labelScroll = labels->AddComponent<GMUserLabelScroll>();
  labelScroll->item = MakeUserLabelItem;
  // The component sits on the editor's outer node, so the path goes through "Scroll", the name the
  // editor lambda gives its column.
  labelScroll->content = labels->Find("Scroll/Content");
  labelScroll->allChangeButton =
      kit::Button(labels, "AllChange", "", {0, kEditorButtonsY, 240, 70, Alignment::Bottom}, Tone::Blue);
  kit::TextOf(labelScroll->allChangeButton.Get())->SetText("全部修改");
  // The dialog keeps the outer node, so switching it takes the buttons along with the list.
  dialog->_userLabelScroll = labels;

  SceneObject* conditions = editor("GiftPopConditionScroll");
  auto* conditionScroll = conditions->AddComponent<GMGiftPopConditionScroll>();
  conditionScroll->item = MakeConditionItem;
  conditionScroll->_content = conditions->Find("Scroll/Content");
  conditionScroll->_allChangeButton =
      kit::Button(conditions, "AllChange", "", {-105, kEditorButtonsY, 200, 70, Alignment::Bottom}, Tone::Blue);
  kit::TextOf(conditionScroll->_allChangeButton.Get())->SetText("全部修改");
  conditionScroll->_refreshDailyButton =
      kit::Button(conditions, "RefreshDaily", "", {105, kEditorButtonsY, 200, 70, Alignment::Bottom}, Tone::Orange);
  kit::TextOf(conditionScroll->_refreshDailyButton.Get())->SetText("重置每日");
  dialog->_giftPopConditionScroll = conditions;

  SceneObject* gifts = editor("GiftScroll");
  auto* giftScroll = gifts->AddComponent<GMGiftScroll>();
  giftScroll->item = MakeGiftItem;
  giftScroll->_content = gifts->Find("Scroll/Content");
  // The field spans -160 to 20 and the button beside it 30 to 190, which keeps them 10 apart.
  giftScroll->_stallInputField = kit::Input(gifts, "Stall", "", {-70, kEditorButtonsY, 180, 64, Alignment::Bottom});
  giftScroll->_modifyGiftStallButton =
      kit::Button(gifts, "ModifyStall", "", {110, kEditorButtonsY, 160, 64, Alignment::Bottom}, Tone::Blue);
  kit::TextOf(giftScroll->_modifyGiftStallButton.Get())->SetText("修改档位");
  dialog->_giftScroll = gifts;

  shell::MButton* close =
      kit::IconButton(panel, "Close", kit::Icon::Close, {-40, -40, 72, 72, Alignment::TopRight}, Tone::Red);
  close->onClick.AddListener(dialog, &GMDialog::CloseDialog);
}

}  // namespace

// Registers the builder without running it, and has to come before anything asks the resources for
// this path.
void RegisterGMTemplates() { engine::Service<engine::Resources>().RegisterTemplate(GMDialog::kPath, BuildGMLayer); }

}  // namespace console
