/*
 * Resolves a named event to a clip and a channel and plays one on the other. Clips come from the
 * cache first and then from ClipLoader, whose result is cached by path.
 */
#include "shell/audio/audio_manager.h"

#include "engine/log.h"

namespace shell {

bool AudioManager::CheckIdIsFree(int id) const {
  // An id whose handle no longer yields a channel counts as free and may be registered again.
  if (!GetChannel(id)) return true;
  engine::Log::Error("audio channel " + std::to_string(id) + " is already registered");
  return false;
}

AudioChannel* AudioManager::GetChannel(int id) const {
  const auto entry = channels_.find(id);
  return entry == channels_.end() ? nullptr : entry->second.Get();
}

void AudioManager::CacheAudioClip(const std::string& clipPath, engine::AudioClipPtr clip) {
  // Null is not stored, so a clip that failed to load is tried again the next time it is needed.
  if (clip) clipCache_.try_emplace(clipPath, std::move(clip));
}

engine::AudioClipPtr AudioManager::FindClip(const std::string& path) {
  if (const auto cached = clipCache_.find(path); cached != clipCache_.end()) return cached->second;
  // Without a ClipLoader, only clips put into the cache beforehand can play.
  engine::AudioClipPtr clip = ClipLoader ? ClipLoader(path) : nullptr;
  CacheAudioClip(path, clip);
  return clip;
}

void AudioManager::Play(const std::string& eventName) {
  const auto entry = events_.find(eventName);
  if (entry == events_.end()) return;
  engine::AudioClipPtr clip = FindClip(entry->second.ClipPath);
  if (AudioChannel* channel = GetChannel(entry->second.ChannelID); channel && clip) channel->Play(std::move(clip));
}

}  // namespace shell
