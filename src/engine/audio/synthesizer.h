#pragma once
// Turns a list of notes into a clip: a few soft instruments made of decaying partials.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class Instrument { Marimba, Bell, Keys, Horn, Bass, Bubble, Shaker, Boom };

struct Note {
  Instrument instrument;
  float start;   // seconds
  float pitch;   // MIDI number, 69 is 440 Hz; for Shaker and Boom the brightness of the noise
  float length;  // seconds until it has died away
  float gain = 0.3f;
  float slide = 0;  // semitones the pitch moves over the length
};

struct Score {
  std::vector<Note> notes;
  // Above 0: the clip has exactly this length and what rings past its end wraps to its start.
  float loopLength = 0;
  // Share of a short echo that gives the sound some room.
  float echo = 0;
};

double ScoreLength(const Score& score);
AudioClip::Samples Synthesize(const Score& score);
AudioClipPtr MakeSynthesizedClip(std::string name, Score score);

}  // namespace engine
