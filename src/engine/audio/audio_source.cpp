/*
 * Runs one voice of the audio output through the states stopped, delayed and sounding. Starting
 * takes the clip from its beginning, and OnFrame moves the position by unscaled time, which
 * decides when a delay is over and when the clip has ended. The device hears of volume, pause and
 * stop only while the voice sounds; StartVoice hands over the volume set before.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/services.h"

namespace engine {
namespace {
struct VoiceNumbers {
  int last = 0;
};
}  // namespace

void AudioSource::OnCreated() { voice_ = ++Service<VoiceNumbers>().last; }

AudioOutput& AudioSource::Output() const { return Owner().GetBackend().Audio(); }

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (state_ == State::Sounding) Output().SetVolume(voice_, HeardVolume());
}

void AudioSource::PlayDelayed(double seconds) {
  Stop();
  if (!clip_ || !IsActive()) return;
  if (seconds <= 0) return StartVoice();
  state_ = State::Delayed;
  // Counts up to zero: a delay of 2 s begins at -2 and stands still while paused.
  position_ = -seconds;
}

void AudioSource::StartVoice() {
  state_ = State::Sounding;
  position_ = 0;
  looping_ = loop_;
  Output().Start(voice_, clip_, looping_, HeardVolume());
}

void AudioSource::SetPaused(bool paused) {
  if (state_ == State::Stopped || paused_ == paused) return;
  paused_ = paused;
  if (state_ == State::Sounding) Output().SetPaused(voice_, paused);
}

void AudioSource::Stop() {
  if (state_ == State::Sounding) Output().Stop(voice_);
  state_ = State::Stopped;
  paused_ = false;
}

void AudioSource::OnFrame() {
  if (!IsPlaying()) return;
  position_ += Owner().Time().unscaledDeltaTime;
  if (state_ == State::Delayed) {
    if (position_ >= 0) StartVoice();
    return;
  }
  const double length = clip_->Length();
  if (position_ < length) return;
  // A 2 s loop that reaches 2.1 goes on at 0.1. A clip of length 0 stops even in a loop, as fmod
  // by 0 gives no number.
  if (looping_ && length > 0)
    position_ = std::fmod(position_, length);
  else
    state_ = State::Stopped;  // the device ends the voice by itself, a buffer later
}

}  // namespace engine
