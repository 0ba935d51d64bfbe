/*
 * Covers sound from the source component down to the mixer: playing, pausing and looping on game
 * time, the samples the synthesizer renders, and voices on a real output object. The source tests
 * read a recording backend, so they need no sound device, and the mixer tests choose a driver
 * through the environment before they build the output.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/synthesizer.h"
#include "engine/sdl/mixer_audio_output.h"
#include "support/headless_engine.h"

namespace engine {
namespace {

AudioClipPtr Tone(float seconds) {
  return MakeSynthesizedClip("tone", {.notes = {{Instrument::Bubble, 0, 69, seconds}}});
}

struct AudioSourceTest : testing::Test {
  testing_support::HeadlessEngine game;
  AudioSource* source = game->CreateObject("speaker")->AddComponent<AudioSource>();
  const std::vector<RecordingAudioOutput::Play>& Plays() { return game.backend->RecordedAudio().Plays(); }
};

TEST_F(AudioSourceTest, EndsWithItsClipAndAPauseKeepsThePosition) {
  source->Play();
  EXPECT_FALSE(source->IsPlaying());  // no clip
  source->SetClip(Tone(1));
  source->Play();
  // Plays to 0.6 seconds, then the pause lasts longer than the clip. After three more frames it
  // stands at 0.9 and still plays; two more pass the end at 1.
  game.Frames(6, 0.1);
  source->Pause();
  game.Frames(20, 0.1);
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  game.Frames(3, 0.1);
  EXPECT_TRUE(source->IsPlaying());
  game.Frames(2, 0.1);
  source->UnPause();
  EXPECT_FALSE(source->IsPlaying());
  // Neither the Play without a clip nor UnPause starts another sound, not even UnPause after the
  // end.
  EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(AudioSourceTest, DelayedMutedLoopRunsUntilItsObjectIsHidden) {
  source->SetClip(Tone(1));
  source->SetLoop(true);
  source->SetMute(true);
  // The delay runs out within the fifth frame, so the sound starts at 0.5 seconds. After 30 frames
  // it has run for 2.5, which is 0.5 into its third pass.
  source->PlayDelayed(0.45);
  game.Frames(4, 0.1);
  EXPECT_TRUE(Plays().empty());
  game.Frames(26, 0.1);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_TRUE(Plays()[0].loop);
  EXPECT_EQ(Plays()[0].volume, 0);
  EXPECT_NEAR(source->Time(), 0.5, 1e-3);
  source->Object().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(Synthesizer, ANoteHasItsPitchAndNoClickAtEitherEnd) {
  const AudioClip::Samples samples = Tone(1)->Render();
  ASSERT_EQ(samples.size(), 44100u);
  int upwardCrossings = 0;
  // Counts rises through zero over the first half second; 220 of them make 440 Hz.
  for (std::size_t i = 1; i < samples.size() / 2; ++i) upwardCrossings += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(upwardCrossings, 220, 1);
  EXPECT_EQ(samples.front(), 0);
  EXPECT_EQ(samples.back(), 0);
}

TEST(Synthesizer, ALoopsTailWrapsToItsStart) {
  // The note runs from 0.45 to 0.65 seconds in a loop of 0.5, so its last 0.15 seconds must sound
  // at the start of the buffer.
  const auto samples = Synthesize({.notes = {{Instrument::Keys, 0.45f, 69, 0.2f}}, .loopLength = 0.5f});
  ASSERT_EQ(samples.size(), 22050u);
  EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 200), 1000);
}

TEST(MixerAudioOutput, VoicesAreIndependentBeyondTheFirstChannels) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudioOutput output;
  ASSERT_TRUE(output.IsOpen());
  const AudioClipPtr clip = Tone(0.2f);
  // Looping keeps the 0.2 second clip from running out before the checks.
  for (int voice = 1; voice <= 20; ++voice) output.Start(voice, clip, true, 1);
  output.SetPaused(3, true);
  output.Stop(4);
  output.Start(21, clip, true, 1);
  for (int voice = 1; voice <= 21; ++voice) EXPECT_EQ(output.IsSounding(voice), voice != 3 && voice != 4) << voice;
  output.SetPaused(3, false);
  EXPECT_TRUE(output.IsSounding(3));
}

TEST(MixerAudioOutput, StaysSilentWithoutADevice) {
  // SDL cannot open a driver it does not know; Start must then do nothing rather than fail.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerAudioOutput output;
  output.Start(1, Tone(0.2f), false, 1);
  EXPECT_FALSE(output.IsSounding(1));
}

}  // namespace
}  // namespace engine
