#pragma once
// The reads that the team screens and the energy-gift page share, and the sending of team requests.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "online/team/http_mgr_base.h"
#include "online/team/team_records.h"

namespace online {

class ShareHttpMgr : public HttpMgrBase {
 public:
  // "/team/GetMyTeam": ServerDataRoot<TeamInfo>, data null without a team.
  void GetMyTeam(const std::string& key);
  // "/team/GetLives": ServerDataListRoot<EnergysInfo>.
  void GetEnergy(const std::string& key);

 protected:
  // Reads the response under the key and answers its code.
  using Reply = std::function<int(const std::string& key, const engine::WebResponse* resp)>;
  template <class T>
  static Reply Typed() {
    return [](const std::string& key, const engine::WebResponse* resp) { return SendInfo<T>(key, resp).code; };
  }
  template <class T>
  static Reply Listed() {
    return [](const std::string& key, const engine::WebResponse* resp) { return SendListInfo<T>(key, resp).code; };
  }
  static Reply Plain() {
    return [](const std::string& key, const engine::WebResponse* resp) { return SendInfo(key, resp).code; };
  }

  // Through the team's own manager, whose time-outs are short. A refused token is reported to the data manager.
  void SendGet(const std::string& pathAndQuery, const std::string& key, Reply reply, bool withContentType = false);
  void SendPost(const std::string& path, const nlohmann::ordered_json& body, const std::string& key, Reply reply);
  // The creation step of the team clients: the short time-outs and the bound of a reply.
  static void UseTeamSettings();
};

}  // namespace online
