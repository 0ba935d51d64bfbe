/*
 * Writes each effect as a Score by hand: single notes stand in the initializer, and AddRun appends
 * runs and chords. Start times and lengths count in seconds, pitches in semitones, so adding 12
 * moves a note up an octave. SoundEffects() calls the builders and returns the finished scores
 * with their names, volumes and intervals.
 */
#include <initializer_list>

#include "shell/audio/game_sounds.h"

namespace shell {
namespace {

using engine::Instrument;
using engine::Score;
using enum engine::Instrument;

// The pitches one after the other, `step` seconds apart (0 for a chord).
void AddRun(Score& score, Instrument instrument, float start, float step, std::initializer_list<float> pitches,
            float length, float gain) {
  for (float pitch : pitches) {
    // `start` is a copy, so moving it on leaves the caller's value alone. With start 0 and step
    // 0.24, three pitches begin at 0, 0.24 and 0.48.
    score.notes.push_back({instrument, start, pitch, length, gain});
    start += step;
  }
}

Score Button() { return {.notes = {{Bubble, 0, 72, 0.08f, 0.45f, 7}, {Marimba, 0, 84, 0.09f, 0.12f}}}; }

Score Selected() { return {.notes = {{Bubble, 0, 65, 0.11f, 0.5f, 14}}}; }

// Each combo starts one step further up the major scale.
Score Combo(int combo) {
  constexpr float kRoots[] = {72, 74, 76, 77, 79, 81};
  // `combo` must lie in 1 to 6, the range SoundEffects() loops over; a longer loop needs more
  // roots here first. Combo 3 takes root 76, so the marimba plays 76, 80 and 83, and the bell 88
  // with gain 0.2.
  const float root = kRoots[combo - 1];
  Score score{.notes = {{Bubble, 0, root - 12, 0.1f, 0.3f, 12}}, .echo = 0.2f};
  AddRun(score, Marimba, 0, 0.055f, {root, root + 4, root + 7}, 0.35f, 0.3f);
  AddRun(score, Bell, 0.165f, 0, {root + 12}, 0.55f, 0.14f + 0.02f * static_cast<float>(combo));
  return score;
}

Score Hint() {
  Score score{.notes = {{Shaker, 0, 122, 0.6f, 0.06f}}, .echo = 0.3f};
  AddRun(score, Bell, 0, 0.045f, {79, 81, 84, 86, 88, 91, 93, 96}, 0.45f, 0.14f);
  return score;
}

Score ChestOpen() {
  Score score{.notes = {{Boom, 0, 55, 0.2f, 0.3f}, {Bubble, 0.04f, 50, 0.25f, 0.35f, 19}}, .echo = 0.3f};
  AddRun(score, Bell, 0.22f, 0.06f, {77, 81, 84, 89, 93}, 0.8f, 0.16f);
  AddRun(score, Keys, 0.22f, 0, {65, 69, 72}, 1.f, 0.1f);
  return score;
}

Score Fail() {
  // 0.72 is three steps of 0.24, so the held horn and bass enter right where the run below would
  // have its fourth note.
  Score score{.notes = {{Horn, 0.72f, 58, 0.9f, 0.2f, -1}, {Bass, 0.72f, 46, 0.9f, 0.25f, -1}}, .echo = 0.15f};
  AddRun(score, Horn, 0, 0.24f, {64, 62, 60}, 0.27f, 0.2f);
  return score;
}

Score Victory() {
  Score score{.notes = {{Bass, 0.66f, 48, 1.2f, 0.25f}, {Shaker, 0.66f, 115, 0.8f, 0.06f}}, .echo = 0.22f};
  // The parts join without a gap: three steps of 0.11 lead to 0.33, two of 0.22 to 0.66, where the
  // chord, bass and shaker enter together.
  AddRun(score, Horn, 0, 0.11f, {67, 72, 76}, 0.14f, 0.22f);
  AddRun(score, Horn, 0.33f, 0.22f, {79, 76}, 0.18f, 0.22f);
  AddRun(score, Horn, 0.66f, 0, {72, 76, 79, 84}, 1.1f, 0.1f);
  AddRun(score, Bell, 0.72f, 0.07f, {84, 88, 91, 96}, 0.8f, 0.1f);
  return score;
}

Score VictoryStar() {
  Score score{.notes = {}, .echo = 0.3f};
  AddRun(score, Bell, 0, 0.08f, {88, 91, 96}, 0.6f, 0.2f);
  return score;
}

// Three rockets: a whistle, a thump and the crackle after it.
Score Firework() {
  Score score{.notes = {}, .echo = 0.3f};
  // The second rocket whistles at 0.45, thumps at 0.75, rings at 0.77 and crackles from 0.83.
  for (const auto& [start, pitch] : {std::pair{0.f, 84.f}, {0.45f, 88.f}, {0.8f, 91.f}}) {
    score.notes.push_back({Bubble, start, pitch - 6, 0.32f, 0.09f, 12});
    score.notes.push_back({Boom, start + 0.3f, 58, 0.6f, 0.35f});
    AddRun(score, Shaker, start + 0.38f, 0.05f, {116, 120, 112, 122, 118, 121}, 0.05f, 0.09f);
    AddRun(score, Bell, start + 0.32f, 0, {pitch}, 0.6f, 0.08f);
  }
  return score;
}

Score Coin() { return {.notes = {{Bell, 0, 91, 0.1f, 0.22f}, {Bell, 0.06f, 96, 0.4f, 0.26f}}}; }

}  // namespace

std::vector<GameSound> SoundEffects() {
  // Entries that leave out volume or interval keep GameSound's defaults of 1 and 0.
  std::vector<GameSound> sounds = {
      {"button", Button(), 0.8f},
      // Collecting a triple reports its three goods at once; one pop is enough.
      {"selected", Selected(), 0.8f, 0.05f},
      {"prop_hint", Hint()},
      {"chest_open", ChestOpen()},
      {"fail", Fail()},
      {"victory", Victory()},
      {"victory_star", VictoryStar()},
      {"victory_firework", Firework()},
      {"pig_bank_gold_in", Coin()},
  };
  for (int combo = 1; combo <= 6; ++combo) sounds.push_back({"combo" + std::to_string(combo), Combo(combo)});
  return sounds;
}

}  // namespace shell
