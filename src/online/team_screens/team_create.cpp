/*
 * Builds the page on which a player founds a team and carries the request through to its reply.
 * BuildTeamCreate assembles the name, badge and description form and the limit form, and hands
 * both to TeamCreate. Create checks what they hold, records the cost as owed and sends the
 * request; OnCreateReply then pays the debt or, on failure, asks the service whether the team
 * exists after all. The debt lives in the player's records, not in the page, so it remains when
 * the page's handlers are removed before the reply.
 */
#include "online/team_screens/team_create.h"

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "data/records/team.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/service_limits.h"
#include "online/rank/name_refusals.h"
#include "online/team/team_data_mgr.h"
#include "online/team/team_http_mgr.h"
#include "online/team_screens/team_common.h"
#include "online/team_screens/team_creation_charge.h"
#include "online/team_screens/team_refusals.h"
#include "shell/kit/kit.h"
#include "shell/ui/common_dialogs.h"

namespace online::TradeUnion {
namespace {

namespace kit = shell::kit;
namespace limits = foundation::service_limits;
using engine::SceneObject;
using foundation::DispatcherMgr;
using kit::Alignment;

void BuildTeamCreate(SceneObject& root) {
  kit::Stretch(root);
  engine::Image* panel = kit::Panel(root, "Form", kit::Skin::Well, {0, -340, 660, 660, Alignment::Top});
  SceneObject* baseNode = kit::Node(panel, "Base", {0, -200, 600, 380, Alignment::Top});
  auto* base = baseNode->AddComponent<TeamBaseInfoUI>();
  // The picture starts without a sprite; TeamBaseInfoUI::Init gives it the default badge when Show
  // runs.
  base->iconImg = kit::Picture(baseNode, "Badge", engine::SpritePtr(), {-220, 110, 120, 120});
  base->SelectedBtn = kit::Button(baseNode, "SelectBadge", "Language3217", {-220, 10, 170, 64}, kit::Tone::Blue);
  kit::Caption(baseNode, "NameCaption", "Language3218", {90, 160, 360, 40}, {24, kit::kSoftInk, {}, Alignment::Left});
  base->nameField = kit::Input(baseNode, "Name", "Language3218", {90, 110, 360, 76});
  kit::Caption(baseNode, "DescCaption", "Language3219", {0, -40, 580, 40}, {24, kit::kSoftInk, {}, Alignment::Left});
  base->descField = kit::Input(baseNode, "Desc", "Language3219", {0, -110, 580, 100});
  // No more than the service takes.
  base->nameField->SetCharacterLimit(static_cast<int>(limits::kTeamName));
  base->descField->SetCharacterLimit(static_cast<int>(limits::kTeamDescription));
  // A blocked name empties both the field and teamName, so Create then stops at its check for an
  // empty name.
  base->nameField->Object().AddComponent<shell::BlockedTextInput>()->onValidation.AddListener(
      base, &TeamBaseInfoUI::OnTeamNameValidation);
  TeamLimitInfoUI* limit = BuildLimitForm(&panel->Object(), -500);
  auto* page = root.AddComponent<TeamCreate>();
  page->baseInfoUI = base;
  page->limitInfoUI = limit;
  page->createBtn = kit::Button(root, "Create", "Language3221", {0, 80, 320, 100, Alignment::Bottom});
  page->createBtn->onClick.AddListener(page, &TeamCreate::Create);
  // The price stands over the button, beside it in the page rather than out of its bounds.
  kit::Counter(root, "Cost", kit::Icon::Coin, {0, 150, 140, 44, Alignment::Bottom})
      ->SetText(std::to_string(data::cf_const::Instance().costOfCreateTeam));
}

}  // namespace

void RegisterTeamCreateTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate(TeamCreate::kPath, BuildTeamCreate);
}

void TeamCreate::OnCreated() { DispatcherMgr::On(TeamHttpMgr::CREATETEAMKEY, this, &TeamCreate::OnCreateReply); }

void TeamCreate::RemoveHandlers() { DispatcherMgr::OffAll(this); }

void TeamCreate::Show() {
  if (baseInfoUI) baseInfoUI->Init(nullptr);
  if (limitInfoUI) limitInfoUI->Init(nullptr);
}

// Reads the values kept by the two forms, not the text of the fields. At a price of 500, a player
// with 499 gold gets the tip and owes nothing, while one with exactly 500 goes on.
void TeamCreate::Create(shell::MButton*) {
  if (creating_ || !baseInfoUI || !limitInfoUI) return;
  if (baseInfoUI->teamName.empty()) return shell::ShowMsgTip("Language240");
  // What the service would refuse is told before anything is charged.
  if (const char* reason = TeamNameRefusal(baseInfoUI->teamName)) return shell::ShowMsgTip(reason);
  if (data::DB::Bag().GetProp(data::PropID::Money) < data::cf_const::Instance().costOfCreateTeam)
    return shell::ShowMsgTip("Language53");
  // One request at a time, so that a double press pays once.
  creating_ = true;
  // PayCreation takes the amount stored here, so a configured price that changes before the reply
  // does not alter the charge. It has to come before CreateTeam, because PayCreation does nothing
  // when no debt is recorded.
  team::OweCreation(baseInfoUI->teamName, data::cf_const::Instance().costOfCreateTeam);
  team::ShowMask();
  TeamHttpMgr::I().CreateTeam(baseInfoUI->teamName, baseInfoUI->teamIconName, baseInfoUI->teamDesc,
                              limitInfoUI->teamType, limitInfoUI->requiredLv);
}

void TeamCreate::OnCreateReply(const foundation::ServerDataRoot<TeamInfo>& reply) {
  // Released on both outcomes, so that a refused player can correct the form and press again.
  creating_ = false;
  team::HideMask();
  // Code 1 without a team counts as a failure too: there is no id to pay for.
  if (reply.code != 1 || !reply.data) {
    team::ShowRefusal(reply, {{"AlreadyInTeam", "Language245"}, team::kBadTeamName, team::kBadDescription},
                      "Language245");
    // A lost reply may hide a team that was made: the service says.
    return team::SettleOwedCreation();
  }
  // The order matters: onCreateSucc reads the cached team and polls at once, and by then the debt
  // must be cleared so that SettleCreation finds nothing more to take.
  TeamDataMgr::I().MyTeamInfo = reply.data;
  team::PayCreation(reply.data->id);
  if (onCreateSucc) onCreateSucc();
}

}  // namespace online::TradeUnion
