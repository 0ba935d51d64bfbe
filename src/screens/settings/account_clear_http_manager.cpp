#include "screens/settings/account_clear_http_manager.h"

#include <nlohmann/json.hpp>

#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/account.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "foundation/http/http_manager_base.h"
#include "foundation/http/own_http_mgr.h"
#include "foundation/http/service_settings.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/tips/wait_tip.h"

namespace screens {

void AccountClearHttpManager::ClearAccountInfo(std::function<void()> onSuccess) {
  engine::HttpHeaders& headers = foundation::HttpManagerBase::Instance().headers;
  headers.clear();
  headers["Authorization"] = "Bearer " + data::DB::Account().Token();
  // The service's debug token, when one is set; it is never logged.
  if (std::string debug = engine::Service<engine::Settings>().Get("DataDebugToken"); !debug.empty())
    headers["debug"] = std::move(debug);
  headers["Content-Type"] = "application/json";
  const nlohmann::json body = {{"GuestDeviceid", engine::Engine::Current().GetDevice().UniqueId()}};

  foundation::OwnHttpMgr& http = foundation::OwnHttpMgr::For(kService);
  http.SetTimeout(5);
  http.SetConnectTimeout(2);
  http.SendDelete(
      foundation::ServiceSettings::Url("/data"), headers, body.dump(),
      [onSuccess = std::move(onSuccess)](const engine::WebResponse* response) {
        const auto reply = foundation::HttpManagerBase::Instance().SendInfo(DELETEDATA, response);
        shell::TipsWaitController::Instance().HideWaitingTips();
        if (reply.code != 1) {
          shell::ShowTipView("Language644");
          return;
        }
        if (onSuccess) onSuccess();
        data::PlayerManager::Instance().ClearAccountData();
      },
      DELETEDATA);
}

}  // namespace screens
