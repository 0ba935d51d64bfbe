/*
 * Applies a channel's volume and mute to its audio sources, in two ways of playing. The common
 * channel lets clips overlap on a growing list of sources. The music channel swaps between two
 * sources: Play puts the clip on the silent one, and OnFrame fades the heard one out, switches
 * over and fades the other in.
 */
#include "shell/audio/audio_channel.h"

#include <algorithm>

#include "engine/engine.h"

namespace shell {

void AudioChannel::SetVolume(float volume) {
  volume_ = volume;
  ApplyVolume();
}

void AudioChannel::SetMute(bool mute) {
  mute_ = mute;
  ApplyMute();
}

engine::AudioSource* AudioChannel::AddSource() {
  auto* source = Object().AddComponent<engine::AudioSource>();
  source->SetVolume(volume_);
  source->SetMute(mute_);
  return source;
}

void AudioChannelCommon::Play(engine::AudioClipPtr clip) {
  const auto idle = std::ranges::find_if(sources_, [](const auto& source) { return !source->IsPlaying(); });
  // The list grows only when every source is busy, so its size is the largest number of clips that
  // have overlapped.
  engine::AudioSource& source = idle != sources_.end() ? **idle : *sources_.emplace_back(AddSource());
  source.SetClip(std::move(clip));
  source.Play();
}

void AudioChannelCommon::Stop() {
  for (const auto& source : sources_) source->SetClip(nullptr);
}

void AudioChannelCommon::ApplyVolume() {
  for (const auto& source : sources_) source->SetVolume(Volume());
}

void AudioChannelCommon::ApplyMute() {
  for (const auto& source : sources_) source->SetMute(Mute());
}

void AudioChannelBGM::OnCreated() {
  for (auto& source : sources_) {
    source = AddSource();
    source->SetLoop(true);
  }
}

void AudioChannelBGM::Play(engine::AudioClipPtr clip) {
  // The clip waits on the silent source until the fade-out ends, so even the first music starts
  // only after FadeDuration. Another Play before then replaces the waiting clip.
  sources_[1 - currentIndex_]->SetClip(std::move(clip));
  Enter(FadeState::Out);
}

void AudioChannelBGM::Stop() {
  Heard().SetClip(nullptr);
  Enter(FadeState::None);
  fadeRatio_ = 1;
}

void AudioChannelBGM::OnFrame() {
  if (curFadeState_ == FadeState::None) return;
  fadeTimer_ += static_cast<float>(Owner().Time().deltaTime);
  // After 0.2 s of the 0.8 s, t is 0.25: the ratio is 0.75 when fading out and 0.25 when fading
  // in.
  const float t = std::min(fadeTimer_ / FadeDuration, 1.f);
  fadeRatio_ = curFadeState_ == FadeState::Out ? 1 - t : t;
  ApplyVolume();
  if (t < 1) return;
  if (curFadeState_ == FadeState::In) return Enter(FadeState::None);
  Heard().SetClip(nullptr);
  currentIndex_ = 1 - currentIndex_;
  // The ratio is 0 here, so setting the volume before Play makes the new source start silent.
  ApplyVolume();
  Heard().Play();
  Enter(FadeState::In);
}

void AudioChannelBGM::Enter(FadeState state) {
  curFadeState_ = state;
  fadeTimer_ = 0;
}

// Only the heard source is set; the other gets its volume when OnFrame switches to it.
void AudioChannelBGM::ApplyVolume() { Heard().SetVolume(fadeRatio_ * Volume()); }

void AudioChannelBGM::ApplyMute() {
  // Both sources are set, because the switch in OnFrame does not pass the mute on.
  for (const auto& source : sources_) source->SetMute(Mute());
}

}  // namespace shell
