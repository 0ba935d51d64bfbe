#pragma once
// Plays one clip at a time. The play position follows the engine's unscaled frame time, so IsPlaying
// answers the same with and without an audio device.
#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {

class AudioOutput;

class AudioSource : public Component {
 public:
  const AudioClipPtr& Clip() const { return clip_; }
  // Another clip stops the one playing.
  void SetClip(AudioClipPtr clip);
  bool Loop() const { return loop_; }
  // Takes effect at the next start.
  void SetLoop(bool loop) { loop_ = loop; }
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  // Both start from the beginning; nothing plays without a clip or on an inactive object.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(double seconds);
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  void Stop();
  // True from the start call (also during its delay) to the clip's end, except while paused.
  bool IsPlaying() const { return state_ != State::Stopped && !paused_; }
  // Seconds into the clip.
  double Time() const { return state_ == State::Sounding ? position_ : 0; }

  void OnCreated() override;
  void OnFrame() override;
  void OnDeactivated() override { Stop(); }
  void OnDestroyed() override { Stop(); }

 private:
  enum class State { Stopped, Delayed, Sounding };

  AudioOutput& Output() const;
  float HeardVolume() const { return mute_ ? 0.f : volume_; }
  void StartVoice();
  void SetPaused(bool paused);
  void ApplyVolume();

  AudioClipPtr clip_;
  bool loop_ = false;
  bool looping_ = false;  // the loop flag of the running play
  bool mute_ = false;
  bool paused_ = false;
  float volume_ = 1.f;
  State state_ = State::Stopped;
  double position_ = 0;  // negative during the delay
  int voice_ = 0;
};

}  // namespace engine
