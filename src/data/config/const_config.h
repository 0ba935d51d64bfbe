#pragma once
// A constant class: one member per key of "config/const/<File>", whose lines are key,value,description.
//
//   struct PigConst : data::ConstConfig<PigConst, "PigConst"> {
//     CONFIG_FIELDS((int, UnlockLevel), (bool, Open))
//   };
#include "data/config/config_base.h"

namespace data {

template <class Self, FileName File>
class ConstConfig : public ConfigBase {
 public:
  static constexpr std::string_view ConfigName = File.text;

  void ParseConfigure(std::string_view text) override {
    ParseConstants(ConfigName, text, static_cast<Self&>(*this).Fields());
  }
};

}  // namespace data
