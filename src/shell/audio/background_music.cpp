/*
 * Composes the looping background tune as a score of timed notes. BackgroundMusic walks through
 * the table of bars, and AddBar turns each one into melody, shaker, bass and chord notes, placed
 * by EighthTime relative to the start of the bar.
 */
#include <array>

#include "shell/audio/game_sounds.h"

namespace shell {
namespace {

using enum engine::Instrument;

// Seconds per beat at 100 beats a minute, which is 0.6.
constexpr float kBeat = 60.f / 100;
constexpr float kSwing = 0.56f;  // where in its beat an off-beat falls

struct Chord {
  float bass;
  std::array<float, 3> voices;
};
constexpr Chord kC{48, {60, 64, 67}}, kDm{50, {60, 65, 69}}, kEm{52, {59, 64, 67}}, kF{41, {60, 65, 69}},
    kG{43, {59, 62, 67}}, kAm{45, {60, 64, 69}};

struct Bar {
  Chord chord;
  std::array<float, 8> melody;  // eighth notes; 0 is a rest
};

// An easy-going tune in C major: a theme, then an answer that leads back to it.
constexpr Bar kBars[] = {
    {kC, {76, 0, 79, 76, 0, 74, 72, 0}},  {kAm, {72, 0, 76, 0, 69, 0, 0, 0}},  {kF, {69, 72, 77, 0, 76, 0, 72, 0}},
    {kG, {74, 0, 0, 71, 67, 0, 0, 0}},    {kC, {76, 0, 79, 76, 0, 79, 84, 0}}, {kAm, {81, 0, 79, 0, 76, 0, 0, 72}},
    {kDm, {74, 0, 77, 0, 76, 74, 0, 71}}, {kC, {72, 0, 0, 0, 0, 0, 0, 0}},     {kF, {0, 0, 81, 79, 77, 0, 81, 0}},
    {kG, {79, 0, 0, 74, 0, 0, 77, 0}},    {kEm, {76, 0, 79, 0, 83, 0, 79, 0}}, {kAm, {81, 0, 0, 76, 0, 0, 0, 0}},
    {kDm, {0, 74, 77, 81, 0, 77, 74, 0}}, {kEm, {76, 0, 0, 79, 0, 0, 76, 0}},  {kF, {77, 0, 76, 0, 74, 0, 72, 0}},
    {kG, {74, 0, 0, 0, 67, 69, 71, 74}},
};

// The integer division finds the beat, and odd eighths fall a little after its middle. Eighth 3 is
// at 0.6 * (1 + 0.56) = 0.936 s.
float EighthTime(int eighth) { return kBeat * (static_cast<float>(eighth / 2) + (eighth % 2 ? kSwing : 0)); }

void AddBar(engine::Score& score, const Bar& bar, float start, bool withBells) {
  auto& notes = score.notes;
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float at = start + EighthTime(eighth), pitch = bar.melody[eighth];
    if (pitch > 0) notes.push_back({Marimba, at, pitch, 0.7f, eighth % 2 ? 0.2f : 0.25f});
    // Bells double the melody on the first and third beats only, and only where it has no rest.
    if (pitch > 0 && withBells && eighth % 4 == 0) notes.push_back({Bell, at, pitch + 12, 1.1f, 0.05f});
    // The shaker sounds on every eighth, rests included, and is louder on the off-beats.
    notes.push_back({Shaker, at, 120, 0.07f, eighth % 2 ? 0.035f : 0.018f});
  }
  notes.push_back({Bass, start, bar.chord.bass, kBeat * 1.5f, 0.22f});
  // The second bass note enters on the third beat, at 1.2 s, after the first has ended at 0.9 s.
  notes.push_back({Bass, start + EighthTime(4), bar.chord.bass + 7, kBeat * 1.2f, 0.16f});
  // The chord falls on the second and fourth beats, between the bass notes.
  for (int eighth : {2, 6})
    for (float pitch : bar.chord.voices) notes.push_back({Keys, start + EighthTime(eighth), pitch, kBeat, 0.055f});
}

}  // namespace

GameSound BackgroundMusic() {
  engine::Score score{.notes = {}, .echo = 0.14f};
  int index = 0;
  for (const Bar& bar : kBars) {
    // The length so far serves as the start of the next bar, so it must grow only after the bar is
    // added. Each bar adds 2.4 s, which makes 38.4 s for the sixteen. Bells join from the ninth
    // bar on.
    AddBar(score, bar, score.loopLength, index++ >= 8);
    score.loopLength += 4 * kBeat;
  }
  return {"game_bgm", std::move(score), 0.45f};
}

}  // namespace shell
