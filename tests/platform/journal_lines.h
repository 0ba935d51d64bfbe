#pragma once
// The lines of analytics.jsonl in the running engine's data folder.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/desktop/analytics_journal.h"

namespace platform {

inline std::vector<nlohmann::json> JournalLines() {
  std::ifstream file(engine::Engine::Current().GetFolders().persistentData / desktop::AnalyticsJournal::kFileName);
  std::vector<nlohmann::json> out;
  for (std::string line; std::getline(file, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// "service method name" of each line.
inline std::vector<std::string> JournalCalls() {
  std::vector<std::string> out;
  for (const auto& line : JournalLines())
    out.push_back(line["service"].get<std::string>() + " " + line["method"].get<std::string>() + " " +
                  line["name"].get<std::string>());
  return out;
}

}  // namespace platform
