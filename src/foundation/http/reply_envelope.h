#pragma once
// Reads the game service's replies.
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "foundation/http/server_data_root.h"

namespace engine {
struct WebResponse;
}

namespace foundation {

// Takes the envelope's `data`; may throw the JSON library's errors when that has the wrong form.
using EnvelopeDataReader = std::function<void(const nlohmann::json& data)>;

// `readData` runs when the reply has a `data` that is not null. No response, or one that is not an
// envelope of the expected form, gives code -1; the latter is logged.
ServerDataRootBase ReadEnvelope(const engine::WebResponse* response, const EnvelopeDataReader& readData = {});

}  // namespace foundation
