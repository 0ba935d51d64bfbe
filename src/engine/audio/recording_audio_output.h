#pragma once
// The output of a run without sound: it only notes what was started.
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

class RecordingAudioOutput final : public AudioOutput {
 public:
  struct Play {
    std::string clip;
    int voice;
    bool loop;
    float volume;
  };

  void Start(int voice, const AudioClipPtr& clip, bool loop, float volume) override {
    plays_.push_back({clip->Name(), voice, loop, volume});
  }
  void SetVolume(int, float) override {}
  void SetPaused(int, bool) override {}
  void Stop(int) override {}

  const std::vector<Play>& Plays() const { return plays_; }
  // The names of the started clips, oldest first.
  std::vector<std::string> PlayedClips() const {
    std::vector<std::string> names;
    for (const Play& play : plays_) names.push_back(play.clip);
    return names;
  }
  void Clear() { plays_.clear(); }

 private:
  std::vector<Play> plays_;
};

}  // namespace engine
