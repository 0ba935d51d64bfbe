#pragma once
// Runs the whole game at one screen size and in one language, brings up every screen and dialog it has (see
// screen_stages.h) and checks the layout of each.
#include <string>
#include <vector>

#include "layout/layout_check.h"

namespace layout {

struct Setting {
  int width, height;
  const char* language;
  std::string Name() const;
};

inline constexpr Setting kSettings[] = {
    {720, 1280, "English"}, {720, 1280, "Spanish"}, {1080, 2340, "English"}, {1080, 2340, "Spanish"},
    {960, 1280, "English"}, {720, 1680, "English"}};

struct SweepResult {
  std::vector<Finding> findings;
  std::vector<std::string> checked;   // the template paths
  std::vector<std::string> problems;  // stages that did not open
};

SweepResult SweepEveryScreen(const Setting& setting);

}  // namespace layout
