// The level layouts: where the shelves of a stage stand.
#include "puzzle/building/shelf_layout.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) { puzzle::ShelfLayout::Parse(input, "fuzz.json"); }
