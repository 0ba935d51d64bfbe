#pragma once
// The page that founds a team: name, badge, description, type and required level; gold is taken on success.
#include <functional>

#include "engine/component.h"
#include "foundation/http/server_data_root.h"
#include "online/team/team_records.h"
#include "online/team_screens/team_forms.h"
#include "shell/widgets/m_button.h"

namespace online::TradeUnion {

void RegisterTeamCreateTemplate();

class TeamCreate final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamCreate";

  engine::Handle<TeamBaseInfoUI> baseInfoUI;
  engine::Handle<TeamLimitInfoUI> limitInfoUI;
  engine::Handle<shell::MButton> createBtn;
  std::function<void()> onCreateSucc;

  void OnCreated() override;
  void OnDestroyed() override { RemoveHandlers(); }
  void RemoveHandlers();
  void Show();
  void Create(shell::MButton* = nullptr);

 private:
  void OnCreateReply(const foundation::ServerDataRoot<TeamInfo>& reply);

  bool creating_ = false;
};

}  // namespace online::TradeUnion
