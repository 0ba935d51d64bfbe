#pragma once
// The channels of the AudioManager: each has a volume and a mute switch over its own sources.
#include <array>
#include <vector>

#include "engine/audio/audio_source.h"

namespace shell {

class AudioChannel : public engine::Component {
 public:
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  virtual void Play(engine::AudioClipPtr clip) = 0;
  virtual void Stop() {}

 protected:
  virtual void ApplyVolume() = 0;
  virtual void ApplyMute() = 0;
  // A new source on the channel's object, with the channel's volume and mute.
  engine::AudioSource* AddSource();

 private:
  float volume_ = 1;
  bool mute_ = false;
};

// Overlapping effects: a finished source is reused before a new one is added.
class AudioChannelCommon final : public AudioChannel {
 public:
  void Play(engine::AudioClipPtr clip) override;
  void Stop() override;

 private:
  void ApplyVolume() override;
  void ApplyMute() override;

  std::vector<engine::Handle<engine::AudioSource>> sources_;
};

// Looping music: a new clip fades the old one out and then fades in.
class AudioChannelBGM final : public AudioChannel {
 public:
  static constexpr float FadeDuration = 0.8f;
  enum class FadeState { None = 0, Out = 1, In = 2 };

  void Play(engine::AudioClipPtr clip) override;
  void Stop() override;

  void OnCreated() override;
  void OnFrame() override;

 private:
  void ApplyVolume() override;
  void ApplyMute() override;
  void Enter(FadeState state);
  engine::AudioSource& Heard() const { return *sources_[currentIndex_]; }

  std::array<engine::Handle<engine::AudioSource>, 2> sources_;
  FadeState curFadeState_ = FadeState::None;
  float fadeTimer_ = 0;
  float fadeRatio_ = 1;
  int currentIndex_ = 0;
};

}  // namespace shell
