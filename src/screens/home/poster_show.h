#pragma once
// Shows one poster, drawn at random from its list of "PosterData" ids.
#include <vector>

#include "engine/component.h"

namespace screens {

class PosterShow final : public engine::Component {
 public:
  explicit PosterShow(std::vector<int> showPosterIds) : showPosterIds_(std::move(showPosterIds)) {}
  void OnStarted() override;

 private:
  std::vector<int> showPosterIds_;
};

}  // namespace screens
