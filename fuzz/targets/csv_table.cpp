// The CSV table reader: every kind of cell, and a table of the game's own.
#include "data/config/table_config.h"
#include "puzzle/tables/level_tables.h"
#include "shell/assets/asset_ref.h"
#include "support/target.h"

namespace {

enum class Kind { None, Some };

struct EveryCell {
  CONFIG_FIELDS((int, Id), (int64_t, Big), (float, Scale), (bool, Open), (std::string, Name), (data::IntList, Ids),
                (data::FloatList, Rates), (data::TextList, Tags), (data::IntMap, Rewards), (data::FloatMap, Weights),
                (data::AssetCell, Model), (Kind, Sort))
};

struct EveryCellTable : data::TableConfig<EveryCell, "EveryCell"> {
  // Walks what was kept, as the game's look-ups would.
  void PostProcess() override {
    for (const EveryCell& row : Rows())
      if (GetRowData(row.Id) != &row) std::abort();
  }
};

}  // namespace

void fuzz::Target(std::string_view input) {
  EveryCellTable().ParseConfigure(input);
  puzzle::LevelDataConfig().ParseConfigure(input);
}
