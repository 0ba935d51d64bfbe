/*
 * Renders a score to 16-bit samples. RenderNote makes a buffer for one note, from decaying
 * partials or from filtered noise, MixInto adds it to the mix at the note's start, and Synthesize
 * then lays echoes over the mix and scales it. The clip from MakeSynthesizedClip keeps the score
 * and does this work when it is rendered, while its length is known at once.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/random.h"

namespace engine {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kEchoDelay = 0.11;
constexpr int kEchoRepeats = 3;

struct Partial {
  double ratio;  // of the note's frequency
  double gain;
  double decay;  // time constants over the note's length
};

struct Timbre {
  double attack;                  // seconds
  std::vector<Partial> partials;  // none: filtered noise
};

Timbre TimbreOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::Marimba:
      return {0.002, {{1, 1, 5}, {4, 0.22, 16}, {9.2, 0.04, 40}}};
    case Instrument::Bell:
      return {0.002, {{1, 1, 4.5}, {2, 0.3, 7}, {3.01, 0.12, 10}, {5.4, 0.04, 18}}};
    case Instrument::Keys:
      return {0.012, {{1, 1, 2.5}, {2, 0.22, 4}, {3, 0.06, 7}}};
    case Instrument::Horn:
      return {0.025, {{1, 0.8, 1}, {2, 0.4, 1.5}, {3, 0.22, 2}, {4, 0.1, 3}}};
    case Instrument::Bass:
      return {0.008, {{1, 1, 2.5}, {2, 0.35, 4}}};
    case Instrument::Bubble:
      return {0.003, {{1, 1, 3.5}}};
    case Instrument::Shaker:
      return {0.006, {}};
    case Instrument::Boom:
      return {0.002, {}};
  }
  return {};
}

// Twelve semitones double the frequency: pitch 81 gives 880 Hz, 57 gives 220.
double Frequency(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }
std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

void AddPartial(std::vector<float>& out, const Note& note, const Partial& partial) {
  const double count = static_cast<double>(out.size());
  double step = kTurn * Frequency(note.pitch) * partial.ratio / kRate;
  // Tests the highest pitch the slide reaches. As step is in radians per sample, the limit of 0.45
  // turns is 19845 Hz at 44100 samples a second. A partial above it is left out whole.
  if (step * std::exp2(std::max(note.slide, 0.f) / 12) > kTurn * 0.45) return;  // would alias
  // Applied once per sample, this brings the level down by exp(-decay) over the note; a decay of 5
  // leaves about 0.7 percent.
  const double fall = std::exp(-partial.decay / count);
  // Spreads the slide evenly in semitones: a slide of 12 doubles step by the end of the note.
  const double glide = std::exp2(note.slide / 12 / count);
  double level = partial.gain;
  if (note.slide != 0) {
    double phase = 0;
    for (float& sample : out) {
      sample += static_cast<float>(level * std::sin(phase));
      phase += step;
      step *= glide;
      level *= fall;
    }
    return;
  }
  // A steady pitch needs no sine per sample: s[n] = 2 cos(step) s[n-1] - s[n-2].
  const double twice = 2 * std::cos(step);
  // The recurrence starts from sin(-step) and sin(0), so the first sample is 0 and the next
  // sin(step).
  double previous = -std::sin(step), current = 0;
  for (float& sample : out) {
    sample += static_cast<float>(level * current);
    previous = std::exchange(current, twice * current - previous);
    level *= fall;
  }
}

// A Shaker keeps what lies above the note's frequency, a Boom what lies below.
void AddNoise(std::vector<float>& out, const Note& note, Random& random) {
  const double smoothing = 1 - std::exp(-kTurn * Frequency(note.pitch) / kRate);
  const double fall = std::exp(-6.0 / static_cast<double>(out.size()));
  // Low-passed noise gets weaker as smoothing shrinks, roughly with its square root, so a Boom is
  // raised by the inverse to even out its loudness over the pitches.
  double low = 0, level = note.instrument == Instrument::Boom ? 1 / std::sqrt(smoothing) : 1;
  for (float& sample : out) {
    const double white = random.Range(-1.f, 1.f);
    low += smoothing * (white - low);
    sample += static_cast<float>(level * (note.instrument == Instrument::Boom ? low : white - low));
    level *= fall;
  }
}

std::vector<float> RenderNote(const Note& note, Random& random) {
  std::vector<float> out(SampleCount(note.length));
  const Timbre timbre = TimbreOf(note.instrument);
  for (const Partial& partial : timbre.partials) AddPartial(out, note, partial);
  if (timbre.partials.empty()) AddNoise(out, note, random);
  // Ramps at both ends keep the note from clicking.
  const std::size_t attack = std::min(out.size(), SampleCount(timbre.attack)), release = out.size() / 4;
  // The attack is capped at the note's length, so a very short note is not written past its end.
  for (std::size_t i = 0; i < attack; ++i) out[i] *= static_cast<float>(i) / static_cast<float>(attack);
  for (std::size_t i = 0; i < release; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(release);
  return out;
}

// What runs past the end of the mix wraps round in a loop and is dropped otherwise.
void MixInto(std::vector<float>& mix, const std::vector<float>& part, std::size_t at, float gain, bool wrap) {
  // Needs a mix that is not empty, which Synthesize checks before. In a loop of 2 s a note at 3 s
  // starts at 1 s.
  if (wrap) at %= mix.size();
  for (float sample : part) {
    if (at >= mix.size()) {
      if (!wrap) return;
      at = 0;
    }
    mix[at++] += sample * gain;
  }
}

}  // namespace

double ScoreLength(const Score& score) {
  if (score.loopLength > 0) return score.loopLength;
  double end = 0;
  for (const Note& note : score.notes) end = std::max<double>(end, note.start + note.length);
  return score.echo > 0 ? end + kEchoDelay * kEchoRepeats : end;
}

AudioClip::Samples Synthesize(const Score& score) {
  std::vector<float> mix(SampleCount(ScoreLength(score)));
  if (mix.empty()) return {};
  const bool wrap = score.loopLength > 0;
  Random random;
  for (const Note& note : score.notes) MixInto(mix, RenderNote(note, random), SampleCount(note.start), note.gain, wrap);
  if (score.echo > 0) {
    // Repeats are taken from this copy, so an echo is not echoed again. With an echo of 0.4 the
    // gains are 0.4, 0.18 and 0.081.
    const std::vector<float> dry = mix;
    float gain = score.echo;
    for (int repeat = 1; repeat <= kEchoRepeats; ++repeat, gain *= 0.45f)
      MixInto(mix, dry, SampleCount(kEchoDelay * repeat), gain, wrap);
  }
  // A mix that is too loud is turned down as a whole rather than clipped.
  float peak = 0;
  for (float sample : mix) peak = std::max(peak, std::abs(sample));
  // A peak of 1.8 halves the mix; a peak of 0.6 leaves it as it is. Either way no sample exceeds
  // 0.9 of full scale, so the cast to 16 bits cannot overflow.
  const float scale = 32767.f * (peak > 0.9f ? 0.9f / peak : 1.f);
  AudioClip::Samples samples(mix.size());
  std::transform(mix.begin(), mix.end(), samples.begin(), [scale](float s) { return static_cast<int16_t>(s * scale); });
  return samples;
}

AudioClipPtr MakeSynthesizedClip(std::string name, Score score) {
  // Taken before the score is moved into the lambda.
  const double length = ScoreLength(score);
  return std::make_shared<AudioClip>(std::move(name), length, [score = std::move(score)] { return Synthesize(score); });
}

}  // namespace engine
