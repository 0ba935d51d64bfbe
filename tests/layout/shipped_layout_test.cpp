#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

#include "layout/allowed_pairs.h"
#include "layout/open_findings.h"
#include "layout/screen_sweep.h"

namespace layout {
namespace {

// A finding once, with the settings it was found in.
struct Seen {
  Finding first;
  std::vector<std::string> settings;
};

std::string KeyOf(const Finding& f) { return f.templatePath + "|" + NameOf(f.kind) + "|" + f.node + "|" + f.other; }

std::string Describe(const OpenFinding& open) {
  return std::string(NameOf(open.kind)) + " in " + open.templatePath + ": " + open.node + " and " + open.other;
}

// Every screen and dialog at both sizes and in both languages, swept once for the tests below.
class ShippedLayouts : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sweeps_ = std::make_unique<std::vector<std::pair<Setting, SweepResult>>>();
    for (const Setting& setting : kSettings) sweeps_->emplace_back(setting, SweepEveryScreen(setting));
  }
  static void TearDownTestSuite() { sweeps_.reset(); }

  static const std::vector<std::pair<Setting, SweepResult>>& Sweeps() { return *sweeps_; }

 private:
  static std::unique_ptr<std::vector<std::pair<Setting, SweepResult>>> sweeps_;
};

std::unique_ptr<std::vector<std::pair<Setting, SweepResult>>> ShippedLayouts::sweeps_;

// What the check finds is either allowed or still open, and every open entry is still found.
TEST_F(ShippedLayouts, EveryScreenAndDialogShowsWhole) {
  std::cout << "Findings still open, tolerated until mended:\n";
  for (const OpenFinding& open : OpenFindings()) std::cout << "  " << Describe(open) << "\n";

  std::map<std::string, Seen> seen;
  for (const auto& [setting, result] : Sweeps()) {
    for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
    for (const Finding& finding : result.findings) {
      Seen& entry = seen.try_emplace(KeyOf(finding), Seen{finding, {}}).first->second;
      if (std::ranges::find(entry.settings, finding.setting) == entry.settings.end())
        entry.settings.push_back(finding.setting);
    }
  }

  std::vector<bool> openFound(OpenFindings().size()), allowedUsed(AllowedPairs().size());
  for (auto& [key, entry] : seen) {
    if (const AllowedPair* pair = AllowedBy(entry.first)) {
      allowedUsed[pair - AllowedPairs().data()] = true;
      continue;
    }
    const auto open = std::ranges::find_if(OpenFindings(), [&](const OpenFinding& o) { return o.Is(entry.first); });
    if (open != OpenFindings().end()) {
      openFound[open - OpenFindings().begin()] = true;
      continue;
    }
    std::string where;
    for (const std::string& s : entry.settings) where += (where.empty() ? "" : ", ") + s;
    entry.first.setting = where;
    ADD_FAILURE() << entry.first.Describe();
  }
  for (std::size_t i = 0; i < openFound.size(); ++i)
    if (!openFound[i])
      ADD_FAILURE() << "no longer found, so remove it from the open list: " << Describe(OpenFindings()[i]);
  for (std::size_t i = 0; i < allowedUsed.size(); ++i)
    if (!allowedUsed[i]) ADD_FAILURE() << "an allowed pair that no screen needs: " << AllowedPairs()[i].reason;
}

// Each template the game builds for the canvas is checked where a player meets it, with something of it on the
// screen, in every setting; the 3D ones are named in the report with the reason they are not checked.
TEST_F(ShippedLayouts, EveryCanvasTemplateIsShownThroughTheGamesOpeners) {
  const auto notYet = [](const std::string& path) {
    return std::ranges::find_if(NotYetShownTemplates(), [&](const NotYetShown& n) { return path == n.templatePath; });
  };
  std::cout << "Not shown yet, each until a stage shows it:\n";
  for (const NotYetShown& n : NotYetShownTemplates()) std::cout << "  " << n.templatePath << ": " << n.reason << "\n";
  for (const auto& [setting, result] : Sweeps()) {
    for (const std::string& path : result.notShown)
      if (notYet(path) == NotYetShownTemplates().end())
        ADD_FAILURE() << path << " is built for the canvas but no stage shows it (" << setting.Name() << ")";
    for (const std::string& path : result.shown)
      if (notYet(path) != NotYetShownTemplates().end())
        ADD_FAILURE() << "shown now, so remove it from the templates not shown yet: " << path;
    EXPECT_FALSE(result.shown.empty());
  }
  const SweepResult& first = Sweeps().front().second;
  std::cout << "Checked " << first.shown.size() << " canvas templates, shown through the game's openers.\n"
            << "Not checked: " << first.threeD.size()
            << " 3D templates. They stand in the level's scene, drawn by its camera and not on a canvas, and are "
               "laid out by the level's shelves rather than by rectangles; the level's own tests place them:\n";
  for (const std::string& path : first.threeD) std::cout << "  " << path << "\n";
}

}  // namespace
}  // namespace layout
