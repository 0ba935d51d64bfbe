#pragma once
#include <string>
#include <vector>

namespace validatedata {

// Checks the loaded tables, constants and shelf layouts that the puzzle reads: every id names a row, every count
// fits. Answers one line per fault, naming the file and the row.
std::vector<std::string> CheckTables();

}  // namespace validatedata
