#pragma once
// How much the generated levels vary, and whether the common shelves suit the dead-end test.
#include <vector>

#include "puzzle/building/shelf_layout.h"
#include "validatedata/report.h"

namespace validatedata {

struct VarietyRules {
  int lastLevel = 200;       // generated levels from the first loop's threshold up to this one are checked
  int noRepeatWithin = 15;   // levels between two plays of the same stages
  int leastSequences = 120;  // distinct stage sequences among those levels
};

// Also that every layout and every stage that no hand-made level uses is played among those levels.
void CheckVariety(Report& report, const VarietyRules& rules = {});

// Moving the only product off a common shelf of one or two places brings its back row forward, which the dead-end
// test does not foresee: it would end a level that still has moves.
void CheckCommonShelves(Report& report, const puzzle::ShelfLayout& layout);

}  // namespace validatedata
