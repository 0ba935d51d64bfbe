/*
 * Plays clips by giving a voice a mixer channel and remembering the pair in channels_. Start stops
 * the voice's old sound, gets the rendered clip from ChunkOf and a channel from TakeChannel, then
 * plays. The other calls look the channel up again and do nothing when the voice has none.
 * Rendered clips stay in chunks_ until the destructor, because the mixer reads their samples while
 * it plays.
 */
#include "engine/sdl/mixer_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/log.h"

namespace engine {
namespace {
constexpr int kInitialChannels = 16;
constexpr int kBufferFrames = 1024;
}  // namespace

// Members are destroyed in reverse order, so the mixer's chunk goes before the samples it points
// into.
struct MixerAudioOutput::Chunk {
  AudioClip::Samples samples;
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};  // points into samples
};

MixerAudioOutput::MixerAudioOutput() {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No format change is allowed, so SDL converts the clips' format to the device's.
  open_ = subsystem_ && Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) == 0;
  if (open_)
    Mix_AllocateChannels(kInitialChannels);
  else
    Log::Warning(std::string("no audio device, playing without sound: ") + SDL_GetError());
  // The mixer marks a pause with SDL's tick count, and takes a count of 0 for "not paused".
  while (open_ && SDL_GetTicks() == 0) SDL_Delay(1);
}

MixerAudioOutput::~MixerAudioOutput() {
  if (open_) {
    // Channels stop first, then the chunks are freed while the mixer is still open, and the device
    // closes last.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerAudioOutput::Chunk& MixerAudioOutput::ChunkOf(const AudioClipPtr& clip) {
  auto& entry = chunks_[clip];
  if (!entry) {
    entry = std::make_unique<Chunk>();
    entry->samples = clip->Render();
    // The length is in bytes: 100 samples give 200.
    entry->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry->samples.data()),
                                         static_cast<Uint32>(entry->samples.size() * sizeof(int16_t))));
  }
  return *entry;
}

int MixerAudioOutput::ChannelOf(int voice) const {
  const auto it = channels_.find(voice);
  return it == channels_.end() ? -1 : it->second;
}

int MixerAudioOutput::TakeChannel(int voice) {
  // Mix_Playing stays true for a paused channel, so a paused voice keeps its place here.
  std::erase_if(channels_, [](const auto& entry) { return !Mix_Playing(entry.second); });
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    // Passing -1 only asks for the count, which is also the index of the first new channel: with
    // 16 busy, the voice gets channel 16 and the mixer grows to 32.
    channel = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(channel * 2);
  }
  // A voice that ended between the sweep and the search must not keep the channel.
  std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
  return channels_[voice] = channel;
}

bool MixerAudioOutput::IsSounding(int voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

void MixerAudioOutput::Start(int voice, const AudioClipPtr& clip, bool loop, float volume) {
  if (!open_) return;
  Stop(voice);
  const Chunk& sound = ChunkOf(clip);
  // An empty clip ends here, after the voice's earlier sound has been stopped.
  if (sound.samples.empty()) return;
  const int channel = TakeChannel(voice);
  // Set before playing, so the sound does not begin at the volume the channel's last voice left.
  // TakeChannel has already recorded the channel that SetVolume looks up.
  SetVolume(voice, volume);
  if (Mix_PlayChannel(channel, sound.chunk.get(), loop ? -1 : 0) < 0)
    Log::Warning("cannot play " + clip->Name() + ": " + SDL_GetError());
}

void MixerAudioOutput::SetVolume(int voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0)
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerAudioOutput::SetPaused(int voice, bool paused) {
  if (const int channel = ChannelOf(voice); channel >= 0) (paused ? Mix_Pause : Mix_Resume)(channel);
}

void MixerAudioOutput::Stop(int voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  channels_.erase(voice);
}

}  // namespace engine
