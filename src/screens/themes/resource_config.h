#pragma once
// The "Resource" table: a resource key's normal name and its festival variant.
#include <string>

#include "data/config/table_config.h"

namespace screens {

struct Resource {
  CONFIG_FIELDS((std::string, Key), (std::string, NormalName), (std::string, ActivityName),
                (std::string, Description))
};
class ResourceConfig : public data::TableConfig<Resource, "Resource"> {};

}  // namespace screens
