#pragma once
// The parts that team pages and dialogs share: the name, badge and description form, the type and required
// level form, the team statistics and the badge picker. Each part skips the views its template lacks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "online/team/team_records.h"
#include "shell/kit/kit.h"
#include "shell/language/filtered_ui.h"
#include "shell/ui/dialog_show.h"
#include "shell/ui/tips/mask_ctl.h"
#include "shell/widgets/m_button.h"

namespace online::TradeUnion {

void RegisterTeamFormTemplates();

class TeamBaseInfoUI;
class TeamLimitInfoUI;
class TeamDataInfoUI;

// Template parts shared by the pages and dialogs, placed from their parent's top.
TeamBaseInfoUI* BuildBaseLabels(engine::SceneObject* parent, float y);
TeamDataInfoUI* BuildStats(engine::SceneObject* parent, float y);
TeamLimitInfoUI* BuildLimitForm(engine::SceneObject* parent, float y);
// A recycling list as wide as a page over the parent, inside the margins.
engine::RecyclingList* AddRowList(engine::SceneObject* parent, engine::Insets margins, const char* name = "List");

class TeamBaseInfoUI final : public engine::Component {
 public:
  engine::Handle<engine::Image> iconImg;
  engine::Handle<engine::Text> memberTex, nameTex;
  engine::Handle<shell::FilteredText> descTex;
  engine::Handle<engine::InputField> nameField, descField;
  engine::Handle<shell::MButton> SelectedBtn;
  std::string teamName, teamDesc, teamIconName;

  // The parts are connected once the template has set them.
  void OnStarted() override;
  // Null: the form of a new team.
  void Init(const TeamInfo* info);
  void OnTeamNameValidation(bool valid);
  void OpenBadgePicker(shell::MButton* = nullptr);
  void SetBadgeIndex(int index);
};

class TeamLimitInfoUI final : public engine::Component {
 public:
  engine::Handle<engine::Text> teamTypeTex, requiredLvTex;
  engine::Handle<shell::MButton> typeLiftBtn, typeRightBtn, requiredLvLiftBtn, requiredLvRightBtn;
  bool isOpen = true;
  const std::vector<std::string> teamTypes{"Open", "Close"};
  int lvMultiple = 0;
  std::string teamType;
  int requiredLv = 0;

  void OnStarted() override;
  void Init(const TeamInfo* info);
  void ToggleType(shell::MButton* = nullptr);
  // "Left" steps down, any other button up.
  void StepLevel(shell::MButton* button);
  void _SetRequiredLv(int count);

 private:
  void _SetTeamType();
};

class TeamDataInfoUI final : public engine::Component {
 public:
  engine::Handle<engine::Text> lvTex, helpsTex, requiredLvTex, teamTypeTex;

  void Init(const std::vector<MemberInfo>* members, const TeamInfo* info);
};

class TeamSelectBadge final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamSelectBadge";
  using DialogShow::DialogShow;

  engine::Handle<engine::SceneObject> tfItemRoot;
  std::function<void(int)> cback;

  void OnStarted() override;
  void SetSelectItem(int index);
};

// A waiting mask over the parent, hidden at first.
template <class Mask = shell::MaskCtl>
Mask* AddMask(engine::SceneObject& parent) {
  engine::Image* area = shell::kit::TouchArea(parent, "Mask", shell::kit::Color{0, 0, 0, 0.3f});
  engine::Image* icon = shell::kit::Picture(area, "Icon", shell::kit::Icon::Spinner, {0, 0, 96, 96});
  return area->Object().template AddComponent<Mask>(area, &icon->Object());
}

}  // namespace online::TradeUnion
