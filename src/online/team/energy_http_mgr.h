#pragma once
// Collecting energy gifts. The energy-gift page and the home screen reach it as EnergyHttpMgr::I().
#include <string>
#include <vector>

#include "online/team/latest_instance.h"
#include "online/team/share_http_mgr.h"

namespace online {

class EnergyHttpMgr : public ShareHttpMgr {
 public:
  static constexpr const char* kPersistentName = "EnergyHttpMgr";
  static constexpr const char* RECEIVEENERGYKEY = "TeamHttp_ReceiveEnergy";

  // The newest alive; with none, one on a persistent object.
  static EnergyHttpMgr& I() { return LatestInstance<EnergyHttpMgr>::I(); }

  void OnCreated() override;
  void OnDestroyed() override { LatestInstance<EnergyHttpMgr>::Clear(this); }

  void ReceiveEnergy(const std::string& id);
  void ReceiveAllEnergy(const std::vector<std::string>& idList);
};

}  // namespace online
