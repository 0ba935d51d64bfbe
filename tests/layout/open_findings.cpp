#include "layout/open_findings.h"

#include "layout/allowed_pairs.h"

namespace layout {

const std::vector<OpenFinding>& OpenFindings() {
  static const std::vector<OpenFinding> open = {};
  return open;
}

const std::vector<NotYetShown>& NotYetShownTemplates() {
  constexpr const char* kLeader = "the player leads no team: the sweep's player joins one, and leading one means founding "
                                  "it, with other players of the service asking in";
  static const std::vector<NotYetShown> notYet = {
      {"Prefabs/TradeUnion/TeamSelectBadge", kLeader},
      {"Prefabs/TradeUnion/TeamJoinRequest", kLeader},
      {"Prefabs/TradeUnion/TeamJoinRequestItem", kLeader},
      {"Prefabs/TradeUnion/TeamMemberKick", kLeader},
      {"Prefabs/TradeUnion/KickTipsDialog", "nothing opens it; it would be shown over the kick of a led team"},
      {"Prefabs/TradeUnion/BoardBattlePassItem", "a teammate's pass purchase on the board, which the service's "
                                                 "players do not make yet"},
      {"Effect/Prop", "an energy gift taken in flight to the top bar: the taking waits for a reply the sweep does "
                      "not let in yet"},
  };
  return notYet;
}

bool OpenFinding::Is(const Finding& finding) const {
  return Matches(templatePath, finding.templatePath) && finding.kind == kind && finding.node == node &&
         finding.other == other;
}

}  // namespace layout
