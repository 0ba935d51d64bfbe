#pragma once
// Asks before a member is removed from the team.
#include <string>

#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace online::TradeUnion {

void RegisterKickTipsTemplate();

class KickTipsDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/KickTipsDialog";
  using DialogBase::DialogBase;

  engine::Handle<engine::Text> textTitle, textMsg;  // the message's own entry takes the name
  Callback callback;

  static KickTipsDialog* Create();

  void OnCreated() override;
  void InitData(const std::string& userName, Callback onYes);
  void OnClickYes(shell::MButton* = nullptr);
  void OnClickNo(shell::MButton* = nullptr);

 private:
  bool closing_ = false;
};

}  // namespace online::TradeUnion
