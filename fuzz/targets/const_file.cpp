// The constant-file reader: every kind of value, and the game's shared constants.
#include "data/config/common_const.h"
#include "data/config/const_config.h"
#include "support/target.h"

namespace {

struct EveryValue : data::ConstConfig<EveryValue, "EveryValue"> {
  CONFIG_FIELDS((int, Count), (int64_t, Big), (float, Rate), (bool, Open), (std::string, Name), (data::IntList, Ids),
                (data::FloatList, Rates), (data::TextList, Tags), (data::IntMap, Rewards), (data::FloatMap, Weights))
};

}  // namespace

void fuzz::Target(std::string_view input) {
  EveryValue().ParseConfigure(input);
  data::CommonConst().ParseConfigure(input);
}
