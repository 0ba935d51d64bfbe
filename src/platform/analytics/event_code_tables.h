#pragma once
// The tables that decide which milestone names reach Adjust and Facebook.
#include <string>

#include "data/config/table_config.h"

namespace platform {

struct AdjustEventCodes {
  CONFIG_FIELDS((int, Id), (std::string, AppId),  // the Adjust app token of the row
                (std::string, EventName),         // with its "aj_" prefix
                (std::string, EventCode))
};
class AdjustEventCodesConfig : public data::TableConfig<AdjustEventCodes, "AdjustEventCodes"> {};

struct FacebookEventCodes {
  CONFIG_FIELDS((int, Id), (std::string, EventName))  // with its "fb_" prefix
};
class FacebookEventCodesConfig : public data::TableConfig<FacebookEventCodes, "FacebookEventCodes"> {};

}  // namespace platform
