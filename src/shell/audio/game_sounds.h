#pragma once
// The game's sound effects and music, written as scores for the synthesizer.
#include <string>
#include <vector>

#include "engine/audio/synthesizer.h"

namespace shell {

struct GameSound {
  std::string name;
  engine::Score score;
  float volume = 1;
  float interval = 0;  // shortest time between two plays
};

std::vector<GameSound> SoundEffects();
GameSound BackgroundMusic();

}  // namespace shell
