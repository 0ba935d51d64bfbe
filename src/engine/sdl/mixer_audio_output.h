#pragma once
// Sound through SDL2_mixer: a mixer channel per voice. Without an audio device it stays silent.
#include <map>
#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

class MixerAudioOutput final : public AudioOutput {
 public:
  MixerAudioOutput();
  ~MixerAudioOutput() override;
  MixerAudioOutput(const MixerAudioOutput&) = delete;
  MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

  bool IsOpen() const { return open_; }
  // Whether the mixer is sounding the voice now.
  bool IsSounding(int voice) const;

  void Start(int voice, const AudioClipPtr& clip, bool loop, float volume) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;
  void Stop(int voice) override;

 private:
  struct Chunk;
  const Chunk& ChunkOf(const AudioClipPtr& clip);
  int TakeChannel(int voice);
  int ChannelOf(int voice) const;  // -1: none

  bool subsystem_ = false;
  bool open_ = false;
  std::map<AudioClipPtr, std::unique_ptr<Chunk>> chunks_;
  std::map<int, int> channels_;  // by voice
};

}  // namespace engine
