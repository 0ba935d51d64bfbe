#pragma once
// Runs the whole game at one screen size and in one language, brings up every screen and dialog it has (see
// screen_stages.h) and checks the layout of each, with its lists scrolled through. It follows what each template
// builds, to tell which are shown. What only the first levels show, a new player of the same setting shows first.
#include <functional>
#include <set>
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
    {960, 1280, "English"}};

struct SweepResult {
  std::vector<Finding> findings;
  std::vector<std::string> checked;   // the template paths of the stages
  std::vector<std::string> problems;  // stages that did not open
  // The registered templates: those built for the canvas and shown by a stage with something of them on the screen,
  // those that no stage shows so, and the 3D ones, which stand in the scene rather than on a canvas.
  std::set<std::string> shown;
  std::vector<std::string> notShown, threeD;
};

// Looks at a screen the sweep checks, as it stands then.
using ScreenVisitor = std::function<void(const engine::SceneObject& root, const std::string& templatePath)>;

SweepResult SweepEveryScreen(const Setting& setting, const ScreenVisitor& visit = nullptr);

}  // namespace layout
