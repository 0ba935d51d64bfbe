#pragma once
// The gold-block screens' shared writing of times and fills.
namespace engine {
class Text;
}

namespace activities {

// The seconds in the localised pattern `key`, at the pattern's font size unless it is -1. Nothing for no text.
void WriteRemainingTime(engine::Text* text, float seconds, const char* key);
// progress / target within [0, 1]; a target of 0 or less is full.
float FillRatio(float progress, int target);

}  // namespace activities
