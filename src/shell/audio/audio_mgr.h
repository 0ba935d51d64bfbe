#pragma once
// The game's music and sound effects by name: one music source and a fixed pool of effect sources used in turn.
// Unknown names are ignored.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace shell {

struct AudioInfo {
  engine::AudioClipPtr clip;
  float interval = 0;  // shortest time between two plays; 0: no limit
  float volume = 1;
  bool isReady = true;  // false while the interval runs
};
using AudioInfoDictionary = std::map<std::string, AudioInfo>;

class AudioMgr final : public engine::Component {
 public:
  // The one created last; without one, a new one with the game's sounds.
  static AudioMgr& I();

  explicit AudioMgr(AudioInfoDictionary audioInfos, int nAudioPoolCount = 5);

  // Reads the two switches from the settings record.
  void Init();
  bool IsMusicOn() const { return isMusicOn_; }
  bool IsSoundOn() const { return isSoundOn_; }
  // With playMusic the music follows the switch at once; the answer tells whether it was paused or set playing.
  bool SetMusicOn(bool b_open, bool playMusic);
  void SetSoundOn(bool b_open) { isSoundOn_ = b_open; }

  // The current music is not restarted. While music is off the name is kept for when it is turned on.
  void PlayMusic(const std::string& skey);
  void StopMusic();
  void PauseMusic() { asMusic_->Pause(); }
  void ResumeMusic();
  void PlaySound(const std::string& skey);
  static void Play(engine::AudioSource* source, engine::AudioClipPtr clip, float volume, bool loop, float delay);

  const engine::AudioSource& MusicSource() const { return *asMusic_; }

  void OnCreated() override;

 private:
  AudioInfoDictionary audioInfos_;
  int nAudioPoolCount_;
  bool isMusicOn_ = true;
  bool isSoundOn_ = true;
  std::string sKeyMusic_;    // playing or paused
  std::string wantedMusic_;  // asked for while music was off
  int nCurPlayingIndex_ = 0;
  std::vector<engine::Handle<engine::AudioSource>> asSounds_;
  engine::Handle<engine::AudioSource> asMusic_;
};

}  // namespace shell
