/*
 * Collects energy gifts by posting one id as "GUID" or a list as "GUIDS" to the same path, both
 * under the same reply key.
 */
#include "online/team/energy_http_mgr.h"

namespace online {

void EnergyHttpMgr::OnCreated() {
  ShareHttpMgr::OnCreated();
  LatestInstance<EnergyHttpMgr>::Set(this);
  UseTeamSettings();
}

void EnergyHttpMgr::ReceiveEnergy(const std::string& id) {
  SendPost("/team/ReceiveLive", {{"GUID", id}}, RECEIVEENERGYKEY, Plain());
}

void EnergyHttpMgr::ReceiveAllEnergy(const std::vector<std::string>& idList) {
  SendPost("/team/ReceiveLive", {{"GUIDS", idList}}, RECEIVEENERGYKEY, Plain());
}

}  // namespace online
