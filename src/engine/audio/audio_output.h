#pragma once
// Where the audio sources' sound goes. Each source has one voice, named by a number.
#include "engine/audio/audio_clip.h"

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Replaces whatever the voice was playing.
  virtual void Start(int voice, const AudioClipPtr& clip, bool loop, float volume) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void Stop(int voice) = 0;
};

}  // namespace engine
