// The JSON sets of constants: the game-wide constants, the player groups and the language files.
#include <nlohmann/json.hpp>

#include "data/config/cf_const.h"
#include "data/labels/user_label_config_loader.h"
#include "data/labels/user_label_manager.h"
#include "engine/services.h"
#include "shell/assets/json_text.h"
#include "shell/language/language_files.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  TheEngine();
  const std::optional<nlohmann::json> set = shell::ParseJsonText(std::string(input), "fuzz");
  if (!set) return;
  data::cf_const::Read(*set);
  // What one input registers is gone before the next.
  engine::ResetService<data::UserLabelManager>();
  data::UserLabelConfigLoader::LoadConfig(*set);
  shell::ReadLanguageList(*set);
  shell::ReadLanguageTable(*set, "fuzz");
}
