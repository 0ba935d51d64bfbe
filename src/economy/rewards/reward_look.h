#pragma once
// How every reward cell shows a prop.
#include <string>
#include <string_view>

#include "data/prop_id.h"

namespace engine {
class Image;
}

namespace economy {

void ShowPropIcon(engine::Image& image, data::PropID id);
// "30m" for minutes of unlimited energy; otherwise the count after `prefix` ("x", "X" or nothing).
std::string CountText(data::PropID id, int count, std::string_view prefix);

}  // namespace economy
