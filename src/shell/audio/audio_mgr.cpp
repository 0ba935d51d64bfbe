/*
 * Plays the game's music and effects from a table of clips by name. OnCreated must run before any
 * playback, since it adds the music source and the effect pool and registers the instance that I()
 * returns. The music switch, the current name and the name asked for while music was off work
 * together, so that turning music on again either starts the wanted piece or resumes the paused
 * one.
 */
#include "shell/audio/audio_mgr.h"

#include <algorithm>
#include <utility>

#include "data/db.h"
#include "data/records/settings.h"
#include "foundation/singletons/node_singleton.h"
#include "shell/audio/game_sounds.h"
#include "shell/ui/tween_mgr.h"

namespace shell {
namespace {

struct Registered {
  engine::Handle<AudioMgr> instance;
};

// The music shares the table with the effects, so PlayMusic and PlaySound look names up in the
// same place.
AudioInfoDictionary GameClipTable() {
  std::vector<GameSound> sounds = SoundEffects();
  sounds.push_back(BackgroundMusic());
  AudioInfoDictionary table;
  for (GameSound& sound : sounds)
    table[sound.name] = {engine::MakeSynthesizedClip(sound.name, std::move(sound.score)), sound.interval, sound.volume};
  return table;
}

}  // namespace

AudioMgr& AudioMgr::I() {
  if (AudioMgr* instance = engine::Service<Registered>().instance.Get()) return *instance;
  return *foundation::NodeSingletonBase::Root().AddChild("AudioMgr")->AddComponent<AudioMgr>(GameClipTable());
}

AudioMgr::AudioMgr(AudioInfoDictionary audioInfos, int nAudioPoolCount)
    : audioInfos_(std::move(audioInfos)), nAudioPoolCount_(std::max(nAudioPoolCount, 1)) {}

void AudioMgr::OnCreated() {
  engine::Service<Registered>().instance = this;
  asMusic_ = Object().AddChild("music")->AddComponent<engine::AudioSource>();
  for (int i = 0; i < nAudioPoolCount_; ++i)
    asSounds_.emplace_back(Object().AddChild("sound_" + std::to_string(i))->AddComponent<engine::AudioSource>());
}

void AudioMgr::Init() {
  isMusicOn_ = data::DB::Settings().BMusic();
  isSoundOn_ = data::DB::Settings().BSound();
}

bool AudioMgr::SetMusicOn(bool b_open, bool playMusic) {
  // The switch is stored even when playMusic is false; in that case the music itself is left as it
  // is.
  if (std::exchange(isMusicOn_, b_open) == b_open || !playMusic) return false;
  if (!b_open) {
    PauseMusic();
    return true;
  }
  // The exchange hands over a separate string. PlayMusic overwrites wantedMusic_ before it reads
  // the name, so passing the member itself would lose it.
  if (!wantedMusic_.empty()) PlayMusic(std::exchange(wantedMusic_, {}));
  ResumeMusic();
  return !sKeyMusic_.empty();
}

void AudioMgr::PlayMusic(const std::string& skey) {
  // A request made while music is on clears any name kept from before.
  wantedMusic_ = isMusicOn_ ? "" : skey;
  if (!isMusicOn_ || skey == sKeyMusic_) return;
  sKeyMusic_ = skey;
  if (const auto entry = audioInfos_.find(skey); entry != audioInfos_.end())
    Play(asMusic_.Get(), entry->second.clip, entry->second.volume, true, 0);
}

void AudioMgr::StopMusic() {
  sKeyMusic_.clear();
  wantedMusic_.clear();
  asMusic_->Stop();
}

void AudioMgr::ResumeMusic() {
  if (isMusicOn_) asMusic_->UnPause();
}

void AudioMgr::PlaySound(const std::string& skey) {
  const auto entry = audioInfos_.find(skey);
  if (!isSoundOn_ || entry == audioInfos_.end() || !entry->second.isReady) return;
  AudioInfo& info = entry->second;
  // Sources are taken in turn without asking whether they are busy. In a pool of 5 the indices run
  // 1, 2, 3, 4, 0, so the sixth sound takes over the source of the first.
  nCurPlayingIndex_ = (nCurPlayingIndex_ + 1) % nAudioPoolCount_;
  Play(asSounds_[nCurPlayingIndex_].Get(), info.clip, info.volume, false, 0);
  if (info.interval == 0) return;
  info.isReady = false;
  // The captured reference stays valid while this object lives, because map entries do not move
  // and the table gets no changes to its keys after construction.
  TweenMgr::DelayCall(
      info.interval, [&info] { info.isReady = true; }, this);
}

void AudioMgr::Play(engine::AudioSource* source, engine::AudioClipPtr clip, float volume, bool loop, float delay) {
  if (!source) return;
  source->SetClip(std::move(clip));
  source->SetLoop(loop);
  source->SetVolume(volume);
  source->PlayDelayed(delay);
}

}  // namespace shell
