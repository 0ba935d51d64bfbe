#include "layout/allowed_pairs.h"

#include <fnmatch.h>

#include <string_view>

namespace layout {

const std::vector<AllowedPair>& AllowedPairs() {
  static const std::vector<AllowedPair> pairs = {
      {Kind::OutsidePanel, "*Root/Banner", "*Root", "the standard frame's title banner stands on its top edge"},
      {Kind::OutsidePanel, "*Root/Close|*Root/Close/Icon|*Root/Help|*Root/Help/Icon|*Root/Description|*Root/Description/Icon|*Root/GM", "*Root",
       "the close button, and the help or console button opposite, sit on the frame's top corners"},
      {Kind::OutsidePanel, "*/Icon", "..", "a counter's icon stands over the left end of its plate"},
      {Kind::OutsidePanel, "*Root/TurntableProgress/*", "*Root",
       "the victory dialog's turntable progress stands on the frame's top left corner, opposite the close button"},
      {Kind::OutsidePanel, "*Root/StreakTip", "*Root",
       "the failure's streak bubble stands above the panel, which moves down to make room for it"},
      {Kind::OutsidePanel, "*/Rays", "*", "turning rays are a light that fades out before its ends"},
      {Kind::OutsidePanel, "*Root/OfferBanner/*", "*Root",
       "the victory dialog's offer banner stands on the free screen below its panel"},
      {Kind::OutsidePanel, "*", "*", "a badge sits on its holder's corner", true},
      {Kind::TextCut, "Window/Content/Cell/Num", "Window", "the multiplier drum rolls its cells through its window"},
  };
  return pairs;
}

bool Matches(const char* pattern, const std::string& text) {
  std::string_view rest = pattern;
  while (true) {
    const std::size_t bar = rest.find('|');
    if (fnmatch(std::string(rest.substr(0, bar)).c_str(), text.c_str(), 0) == 0) return true;
    if (bar == std::string_view::npos) return false;
    rest.remove_prefix(bar + 1);
  }
}

const AllowedPair* AllowedBy(const Finding& finding) {
  for (const AllowedPair& pair : AllowedPairs()) {
    if (pair.kind != finding.kind || (pair.badgesOnly && !finding.badge)) continue;
    const std::string parent = finding.node.substr(0, finding.node.rfind('/'));
    const bool other =
        std::string_view(pair.other) == ".." ? finding.other == parent : Matches(pair.other, finding.other);
    if (other && Matches(pair.node, finding.node)) return &pair;
  }
  return nullptr;
}

}  // namespace layout
