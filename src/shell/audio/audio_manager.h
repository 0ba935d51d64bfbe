#pragma once
// The channel-based audio service: named events play a clip on a channel. Unknown names and missing clips are ignored.
#include <functional>
#include <map>
#include <string>

#include "foundation/singletons/node_singleton.h"
#include "shell/audio/audio_channel.h"

namespace shell {

struct AudioEvent {
  std::string EventName;
  int ChannelID = 0;
  std::string ClipPath;
};

class AudioManager final : public foundation::NodeSingleton<AudioManager> {
 public:
  using ClipLoadHandler = std::function<engine::AudioClipPtr(const std::string& path)>;

  ClipLoadHandler ClipLoader;

  // Null, and logged, for an id that is taken.
  template <class T>
  T* RegisterChannel(int id) {
    if (!CheckIdIsFree(id)) return nullptr;
    T* channel = Object().AddComponent<T>();
    channels_[id] = channel;
    return channel;
  }
  AudioChannel* GetChannel(int id) const;
  void RegisterEvent(const AudioEvent& event) { events_[event.EventName] = event; }
  // A path that is cached keeps its clip.
  void CacheAudioClip(const std::string& clipPath, engine::AudioClipPtr clip);
  void ClearAudioClipCache() { clipCache_.clear(); }
  void Play(const std::string& eventName);

 private:
  bool CheckIdIsFree(int id) const;
  engine::AudioClipPtr FindClip(const std::string& path);

  std::map<int, engine::Handle<AudioChannel>> channels_;
  std::map<std::string, AudioEvent> events_;
  std::map<std::string, engine::AudioClipPtr> clipCache_;
};

}  // namespace shell
