/*
 * Checks two audio paths: AudioMgr, which plays named effects from a pool and music from a source
 * of its own, and AudioManager, which sends registered events to channels. Playing joins the
 * current clips in source order; for AudioMgr the first place is the music source and the other
 * five are the pool. Played lists the starts, which tells a resumed clip from a restarted one.
 */
#include "data/db.h"
#include "data/records/settings.h"
#include "shell/audio/audio_mgr.h"
#include "shell/audio/game_sounds.h"
#include "shell/audio/touch_audio_player.h"
#include "shell/kit/kit.h"
#include "shell_fixture.h"

namespace shell {
namespace {

using engine::AudioSource;

engine::AudioClipPtr Clip(const std::string& name) { return std::make_shared<engine::AudioClip>(name, 10, nullptr); }

struct AudioTest : ShellTest {
  AudioMgr& MakeMgr() {
    // The second value is the time in seconds that must pass before the sound can play again.
    AudioInfoDictionary table = {{"rare", {Clip("rare"), 0.5f}}};
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) table[name] = {Clip(name)};
    return *game->CreateObject("Audio")->AddComponent<AudioMgr>(table);
  }
  // What each source below the component plays; "-" for a silent one.
  static std::string Playing(const engine::Component& owner) {
    std::string names;
    for (const AudioSource* source : owner.Object().GetComponentsInChildren<AudioSource>())
      names += source->IsPlaying() ? source->Clip()->Name() : "-";
    return names;
  }
  Lines Played() { return game.backend->RecordedAudio().PlayedClips(); }
};

TEST_F(AudioTest, EffectsTakeThePoolInTurnStartingWithItsSecondSource) {
  AudioMgr& audio = MakeMgr();
  for (const char* name : {"a", "unknown", "b", "c", "d", "e"}) audio.PlaySound(name);
  // The names a to d take pool places 2 to 5 and e wraps round to 1; the unknown name uses no
  // turn. Later f replaces a, and switching sound off stops nothing that is playing.
  EXPECT_EQ(Playing(audio), "-eabcd");
  audio.PlaySound("f");
  audio.SetSoundOn(false);
  audio.PlaySound("a");
  EXPECT_EQ(Playing(audio), "-efbcd");
}

TEST_F(AudioTest, ASoundThatIsNotReadyStopsNothing) {
  AudioMgr& audio = MakeMgr();
  for (const char* name : {"a", "b", "c", "d", "rare"}) audio.PlaySound(name);
  // 0.45 s is under the 0.5 s interval, so the call must neither take a turn nor cut off a clip.
  // At 0.55 s rare plays in the next place, over a.
  game.Seconds(0.45);
  audio.PlaySound("rare");
  EXPECT_EQ(Playing(audio), "-rareabcd");
  game.Seconds(0.1);
  audio.PlaySound("rare");
  EXPECT_EQ(Playing(audio), "-rarerarebcd");
}

TEST_F(AudioTest, MusicFollowsItsSwitchAndIsNotRestarted) {
  AudioMgr& audio = MakeMgr();
  audio.PlayMusic("a");
  game.Seconds(12);
  audio.PlayMusic("a");
  EXPECT_TRUE(audio.SetMusicOn(false, true));
  EXPECT_FALSE(audio.SetMusicOn(false, true));
  audio.ResumeMusic();
  EXPECT_FALSE(audio.MusicSource().IsPlaying());
  EXPECT_TRUE(audio.SetMusicOn(true, true));
  EXPECT_TRUE(audio.MusicSource().IsPlaying());
  // 12 s into a looping 10 s clip is 2 s, kept through the pause; a restart would give 0.
  EXPECT_NEAR(audio.MusicSource().Time(), 2, 0.01);
  audio.StopMusic();
  audio.PlayMusic("a");
  EXPECT_EQ(Played(), (Lines{"a", "a"}));
}

TEST_F(AudioTest, TurningMusicOnPlaysWhatWasAskedForWhileItWasOff) {
  data::DB::Settings().SetBMusic(false);
  AudioMgr& audio = MakeMgr();
  audio.Init();
  audio.PlayMusic("a");
  audio.StopMusic();
  // After StopMusic no clip is asked for, so turning music on starts nothing and returns false.
  EXPECT_FALSE(audio.SetMusicOn(true, true));
  audio.SetMusicOn(false, true);
  audio.PlayMusic("b");
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(audio.SetMusicOn(true, true));
  EXPECT_EQ(Playing(audio), "b-----");
}

TEST_F(AudioTest, EveryNameTheGameUsesIsAudibleAndUndistorted) {
  const Lines names = {"button",  "selected",     "prop_hint",        "chest_open",       "fail",
                       "victory", "victory_star", "victory_firework", "pig_bank_gold_in", "combo1",
                       "combo2",  "combo3",       "combo4",           "combo5",           "combo6"};
  for (const std::string& name : names) AudioMgr::I().PlaySound(name);
  EXPECT_EQ(Played(), names);
  AudioMgr::I().PlayMusic("game_bgm");
  EXPECT_TRUE(AudioMgr::I().MusicSource().IsPlaying());

  std::vector<GameSound> sounds = SoundEffects();
  sounds.push_back(BackgroundMusic());
  for (const GameSound& sound : sounds) {
    const auto samples = engine::Synthesize(sound.score);
    EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(5000), testing::Lt(30000))) << sound.name;
    EXPECT_LT(std::abs(samples.front() - samples.back()), 1000) << sound.name;
  }
}

TEST_F(AudioTest, AChannelPlaysEventsOnReusedSourcesAndLoadsEachClipOnce) {
  AudioManager& manager = AudioManager::Instance();
  auto* channel = manager.RegisterChannel<AudioChannelCommon>(1);
  EXPECT_EQ(manager.RegisterChannel<AudioChannelBGM>(1), nullptr);
  manager.RegisterEvent({"tap", 1, "t"});
  manager.Play("tap");  // no loader yet
  manager.ClipLoader = [this](const std::string& path) { return journal.push_back(path), Clip(path); };
  channel->SetVolume(0.5f);
  kit::TouchArea(layers->GetLayer(LayerEnum::Main).Root, "Pad")->Object().AddComponent<TouchAudioPlayer>("tap");
  testing_support::Click("Pad");
  manager.Play("tap");
  manager.Play("unknown");
  EXPECT_EQ(Playing(manager), "tt");
  channel->Stop();
  // After Stop both sources are free, and the next event takes the first again in place of adding
  // a third.
  manager.Play("tap");
  EXPECT_EQ(Playing(manager), "t-");
  EXPECT_EQ(journal, Lines{"t"});
  EXPECT_EQ(game.backend->RecordedAudio().Plays().back().volume, 0.5f);
}

TEST_F(AudioTest, TheMusicChannelFadesOutThenInToTheNewestClip) {
  auto* channel = AudioManager::Instance().RegisterChannel<AudioChannelBGM>(0);
  const auto sources = channel->Object().GetComponents<AudioSource>();
  channel->SetVolume(0.5f);
  channel->Play(Clip("a"));
  game.Seconds(2);
  channel->Play(Clip("b"));
  game.Seconds(0.4);
  // A fade lasts 0.8 s, so halfway, at 0.4 s, the volume of 0.5 is down to 0.25.
  EXPECT_NEAR(sources[1]->Volume(), 0.25, 0.02);
  channel->Play(Clip("c"));
  // Asking for c begins the fade-out anew, so a is still heard at 0.75 s and gone after 0.8 s; b
  // never plays. At 1 s c is 0.2 s into its fade-in: 0.5 * 0.2 / 0.8 = 0.125.
  game.Seconds(0.75);
  EXPECT_EQ(Playing(*channel), "-a");
  game.Seconds(0.25);
  EXPECT_EQ(Playing(*channel), "c-");
  EXPECT_NEAR(sources[0]->Volume(), 0.125, 0.02);
  game.Seconds(1);
  EXPECT_EQ(sources[0]->Volume(), 0.5f);
}

}  // namespace
}  // namespace shell
