#pragma once
// A screen's notice that the network is down; hidden at first.
#include "engine/scene_object.h"

namespace shell {

class NetworkTips : public engine::Component {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

  void OnCreated() override { Hide(); }
};

}  // namespace shell
