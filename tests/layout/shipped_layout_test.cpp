#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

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

// Every screen and dialog at both sizes and in both languages: what the check finds is either allowed or still
// open, and every open entry is still found.
TEST(ShippedLayouts, EveryScreenAndDialogShowsWhole) {
  std::cout << "Findings still open, tolerated until mended:\n";
  for (const OpenFinding& open : OpenFindings()) std::cout << "  " << Describe(open) << "\n";

  std::map<std::string, Seen> seen;
  for (const Setting& setting : kSettings) {
    SweepResult result = SweepEveryScreen(setting);
    for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
    for (Finding& finding : result.findings) {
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

}  // namespace
}  // namespace layout
