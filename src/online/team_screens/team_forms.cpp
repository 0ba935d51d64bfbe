/*
 * Builds the form parts that team pages share and keeps the values typed or picked in them. The
 * Build functions create the views and store handles to them in a component; its OnStarted
 * connects the buttons and fields, and Init fills the views from a team. From then on each edit
 * updates plain members such as teamName or requiredLv, which the owning page reads when it sends
 * its request. The badge picker is a separate dialog that hands the chosen index back through a
 * callback.
 */
#include "online/team_screens/team_forms.h"

#include <algorithm>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "online/rank/name_refusals.h"
#include "online/team_screens/team_common.h"
#include "shell/kit/kit.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"

namespace online::TradeUnion {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Alignment;

// lvMultiple counts these steps, so a value of 3 stands for a required level of 150.
constexpr int kLevelStep = 50;

void BuildBadgePicker(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language3202", {660, 900});
  auto* dialog = root.AddComponent<TeamSelectBadge>(frame.panel);
  engine::ScrollRect* list = kit::ScrollView(frame.panel, "List", {0, -40, 600, 760});
  dialog->tfItemRoot = &list->Content()->Object();
  dialog->closeBtn = frame.close;
  frame.close->onClick.AddListener(dialog, &TeamSelectBadge::ClickClose);
}

}  // namespace

// Sets only the label side of TeamBaseInfoUI: nameField, descField and SelectedBtn stay null, and
// OnStarted and Init skip them.
TeamBaseInfoUI* BuildBaseLabels(SceneObject* parent, float y) {
  SceneObject* info = kit::Node(parent, "Info", {0, y, 600, 220, Alignment::Top});
  auto* base = info->AddComponent<TeamBaseInfoUI>();
  base->iconImg = kit::Picture(info, "Badge", engine::SpritePtr(), {-230, 40, 110, 110});
  base->nameTex = kit::Label(info, "Name", "", {40, 70, 400, 50}, {32, kit::kInk, {}, Alignment::Left});
  base->memberTex = kit::Label(info, "Members", "", {40, 24, 400, 40}, {26, kit::kSoftInk, {}, Alignment::Left});
  engine::Text* desc = kit::Label(info, "Desc", "", {0, -70, 580, 80}, {24, kit::kSoftInk});
  base->descTex = desc->Object().AddComponent<shell::FilteredText>();
  return base;
}

TeamDataInfoUI* BuildStats(SceneObject* parent, float y) {
  SceneObject* stats = kit::Node(parent, "Stats", {0, y, 600, 90, Alignment::Top});
  auto* data = stats->AddComponent<TeamDataInfoUI>();
  // Captions and slots run in parallel, so an entry moved in one must move in the other. The
  // columns stand 150 apart around the middle, at -225, -75, 75 and 225.
  const char* captions[] = {"Language3212", "Language3211", "Language3213", "Language3214"};
  engine::Handle<engine::Text>* slots[] = {&data->lvTex, &data->helpsTex, &data->requiredLvTex, &data->teamTypeTex};
  for (int i = 0; i < 4; ++i) {
    const float x = -225 + 150.f * static_cast<float>(i);
    kit::Caption(stats, foundation::Format("Caption{0}", i), captions[i], {x, 22, 140, 34}, {20, kit::kSoftInk});
    *slots[i] = kit::Label(stats, foundation::Format("Value{0}", i), "", {x, -18, 140, 40}, {28});
  }
  return data;
}

TeamLimitInfoUI* BuildLimitForm(SceneObject* parent, float y) {
  SceneObject* limitNode = kit::Node(parent, "Limit", {0, y, 600, 240, Alignment::Top});
  auto* limit = limitNode->AddComponent<TeamLimitInfoUI>();
  // The value and the buttons come in by reference, so each call fills the handles of limit
  // itself.
  const auto row = [&](const std::string& name, const char* caption, float rowY, engine::Handle<engine::Text>& value,
                       engine::Handle<shell::MButton>& left, engine::Handle<shell::MButton>& right) {
    kit::Caption(limitNode, name + "Caption", caption, {-170, rowY, 240, 50}, {26, kit::kInk, {}, Alignment::Left});
    left = kit::Button(limitNode, name + "Left", "", {45, rowY, 70, 70}, kit::Tone::Blue);
    // StepLevel tells its direction by this text. ToggleType ignores it: with two types, both
    // arrows lead to the other one.
    left->sMsg = "Left";
    kit::TextOf(left.Get())->SetText("<");
    value = kit::Label(limitNode, name + "Value", "", {150, rowY, 140, 56}, {30});
    right = kit::Button(limitNode, name + "Right", "", {255, rowY, 70, 70}, kit::Tone::Blue);
    right->sMsg = "Right";
    kit::TextOf(right.Get())->SetText(">");
  };
  row("Type", "Language3220", 60, limit->teamTypeTex, limit->typeLiftBtn, limit->typeRightBtn);
  row("Level", "Language3213", -60, limit->requiredLvTex, limit->requiredLvLiftBtn, limit->requiredLvRightBtn);
  return limit;
}

engine::RecyclingList* AddRowList(SceneObject* parent, engine::Insets margins, const char* name) {
  SceneObject* view = kit::Viewport(parent, name, {0, 0, 620, 100});
  kit::Stretch(view, margins);
  return view->AddComponent<engine::RecyclingList>(view->Find("Content"));
}

void RegisterTeamFormTemplates() {
  engine::Service<engine::Resources>().RegisterTemplate(TeamSelectBadge::kPath, BuildBadgePicker);
}

void TeamBaseInfoUI::OnStarted() {
  if (SelectedBtn) SelectedBtn->onClick.AddListener(this, &TeamBaseInfoUI::OpenBadgePicker);
  // teamName and teamDesc take over the typed text when editing ends, trimmed or cleaned first,
  // not at each key press.
  if (nameField)
    nameField->onEndEdit.AddListener(this, [this](const std::string& text) { teamName = TypedName(text); });
  if (descField)
    descField->onEndEdit.AddListener(this, [this](const std::string& text) { teamDesc = foundation::Trim(text); });
}

// With a null team only the badge is set. The name and description keep what they hold, which is
// empty text on a fresh form.
void TeamBaseInfoUI::Init(const TeamInfo* info) {
  teamIconName = info ? info->badge : team::kDefaultBadge;
  team::SetBadge(iconImg.Get(), teamIconName);
  if (!info) return;
  team::SetText(memberTex.Get(),
                foundation::Format("{0}/{1}", info->members, data::cf_const::Instance().teamMaxMembers));
  teamName = info->name;
  team::SetText(nameTex.Get(), teamName);
  if (nameField) nameField->SetText(teamName);
  teamDesc = info->description;
  if (descTex) descTex->SetText(teamDesc);
  if (descField) descField->SetText(teamDesc);
}

void TeamBaseInfoUI::OnTeamNameValidation(bool valid) {
  if (valid || !nameField) return;
  shell::ShowMsgTip("Language153");
  nameField->SetText("");
  // Cleared by hand as well, because it is the end of an edit that copies the field into teamName.
  teamName.clear();
}

void TeamBaseInfoUI::OpenBadgePicker(shell::MButton*) {
  auto* picker = shell::SceneMgr::AddTopNode<TeamSelectBadge>(TeamSelectBadge::kPath);
  if (!picker) return;
  // The picker is a node of its own and may outlast this form, so the callback holds a handle and
  // checks it before use.
  picker->cback = [handle = engine::Handle<TeamBaseInfoUI>(this)](int index) {
    if (handle) handle->SetBadgeIndex(index);
  };
}

void TeamBaseInfoUI::SetBadgeIndex(int index) {
  if (!iconImg) return;
  // Indices start at 0 and badge names at 1: index 4 becomes team-icon-5. TeamSelectBadge draws
  // its pictures by the same rule, so the two must change together.
  teamIconName = foundation::Format("team-icon-{0}", index + 1);
  team::SetBadge(iconImg.Get(), teamIconName);
}

void TeamLimitInfoUI::OnStarted() {
  for (auto* button : {typeLiftBtn.Get(), typeRightBtn.Get()})
    if (button) button->onClick.AddListener(this, &TeamLimitInfoUI::ToggleType);
  for (auto* button : {requiredLvLiftBtn.Get(), requiredLvRightBtn.Get()})
    if (button) button->onClick.AddListener(this, &TeamLimitInfoUI::StepLevel);
}

void TeamLimitInfoUI::Init(const TeamInfo* info) {
  if (!info) {
    _SetTeamType();
    _SetRequiredLv(0);
    return;
  }
  teamType = info->type;
  // Any type but the first counts as closed here, while teamType keeps the team's own text until
  // the type is toggled.
  isOpen = info->type == teamTypes[0];
  team::SetText(teamTypeTex.Get(), team::TypeText(teamType));
  // The team's level is shown as it is, even between two steps. A level of 120 gives lvMultiple 2,
  // so a press then leads to 50 or, if the player's level allows it, 150.
  requiredLv = info->requiredLevel;
  // Steps start from the team's own level.
  lvMultiple = std::max(0, requiredLv / kLevelStep);
  team::SetText(requiredLvTex.Get(), std::to_string(requiredLv));
}

void TeamLimitInfoUI::ToggleType(shell::MButton*) {
  isOpen = !isOpen;
  _SetTeamType();
}

void TeamLimitInfoUI::_SetTeamType() {
  teamType = isOpen ? teamTypes[0] : teamTypes[1];
  team::SetText(teamTypeTex.Get(), team::TypeText(teamType));
}

void TeamLimitInfoUI::StepLevel(shell::MButton* button) { _SetRequiredLv(button && button->sMsg == "Left" ? -1 : 1); }

// A count of 0 sets the level to 0; other counts move lvMultiple and keep it between 0 and the
// player's own level in whole steps. At player level 130 the highest is 2: a step up from 100
// gives 3, shows the tip and falls back to 100. The limit holds for steps down too, so a team at
// 250 goes from 5 to 4, shows the tip and lands on 100.
void TeamLimitInfoUI::_SetRequiredLv(int count) {
  if (count == 0) {
    requiredLv = 0;
  } else {
    const int highest = data::DB::User().GetCurrentLevel() / kLevelStep;
    lvMultiple = std::max(0, lvMultiple + count);
    if (lvMultiple > highest) shell::ShowMsgTip("Language220");
    lvMultiple = std::min(highest, lvMultiple);
    requiredLv = lvMultiple * kLevelStep;
  }
  team::SetText(requiredLvTex.Get(), std::to_string(requiredLv));
}

// Either argument may be null, and the texts that depend on it then stay as they are. The level
// and help totals are sums over the members, so an empty list shows 0 for both.
void TeamDataInfoUI::Init(const std::vector<MemberInfo>* members, const TeamInfo* info) {
  if (info) {
    team::SetText(requiredLvTex.Get(), std::to_string(info->requiredLevel));
    team::SetText(teamTypeTex.Get(), team::TypeText(info->type));
  }
  if (!members) return;
  int levels = 0, helps = 0;
  for (const MemberInfo& member : *members) {
    levels += member.projection.User.maxlv;
    helps += member.projection.Team.Helps;
  }
  team::SetText(lvTex.Get(), std::to_string(levels));
  team::SetText(helpsTex.Get(), std::to_string(helps));
}

void TeamSelectBadge::OnStarted() {
  DialogShow::OnStarted();
  if (!tfItemRoot) return;
  constexpr int kColumns = 5;
  constexpr float kCell = 116;
  for (int index = 0; index < team::kBadgeCount; ++index) {
    // Columns are centred on the middle and rows run down from the top. Index 7 falls in column 2
    // of row 1, which gives x 0 and y -174.
    const float x = (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.f) * kCell;
    const float y = -kCell * (static_cast<float>(index / kColumns) + 0.5f);
    engine::Image* icon = kit::Picture(tfItemRoot.Get(), foundation::Format("Badge{0}", index + 1), engine::SpritePtr(),
                                       {x, y, 100, 100, kit::Alignment::Top});
    team::SetBadge(icon, foundation::Format("team-icon-{0}", index + 1));
    kit::AsButton(icon)->onClick.AddListener(this, [this, index] {
      engine::Log::Info("Select");
      SetSelectItem(index);
    });
  }
  // The content is as tall as its rows, and a partly filled last row counts in full: 12 badges
  // would take 3 rows, or 348.
  shell::TransformExtend::SetHeight(tfItemRoot.Get(),
                                    kCell * static_cast<float>((team::kBadgeCount + kColumns - 1) / kColumns));
}

// The dialog closes even when no callback was set; the choice is then dropped.
void TeamSelectBadge::SetSelectItem(int index) {
  engine::Log::Info(foundation::Format("SetSelectItem : {0}", index));
  if (cback) cback(index);
  ClickClose();
}

}  // namespace online::TradeUnion
