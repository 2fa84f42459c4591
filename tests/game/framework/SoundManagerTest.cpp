// Sound effects by name and the player's sound, music and vibration switches, heard through the
// recording audio backend with the managers placed in a scene as the game places them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/framework/sound/HapticManager.h"
#include "game/framework/sound/SoundManager.h"
#include "tests/game/framework/TableFixture.h"

namespace {

// Plays effects and music through managers loaded from this scene and reads what reached the audio
// backend from its records. Loading the scene creates the managers, and the step after it runs
// their start, which reads the switches from the settings store. The store outlives a restart, so
// tests can set it beforehand or look at what a run left in it. The fixture sorts the backend's
// records into effects and music actions, and reading one kind keeps the other for later.
constexpr const char* kScene = R"({"objects": [
  {"name": "MusicPlayer", "components": [{"type": "AudioSource", "clip": "Sound/bgm", "loop": true}]},
  {"name": "SoundManager", "components": [{"type": "SoundManager", "musicSource": "MusicPlayer", "tip": "Sound/tip"}]},
  {"name": "HapticManager", "components": [{"type": "HapticManager"}]}]})";

class SoundManagerTest : public skytest::TableFixture {
 protected:
  SoundManagerTest() {
    // "victory" has no row; "hit" has a row whose file is missing.
    WriteTables({{"SoundData", R"({
      "buy": {"Id": "buy", "FileName": "buy", "Loud": 80},
      "shot": {"Id": "shot", "FileName": "shot", "Loud": 35},
      "synthesis": {"Id": "synthesis", "FileName": "synthesis", "Loud": 90},
      "hit": {"Id": "hit", "FileName": "hit_missing", "Loud": 60}})"}});
    // "bgm" and "tip" have files but no table row, because the scene names those clips directly.
    for (const char* clip : {"buy", "shot", "synthesis", "bgm", "tip"}) {
      WriteResource(std::string("Sound/") + clip + ".wav", "RIFF");
    }
  }

  // Loads the test scene and runs the managers' start.
  void Start() {
    // An ASSERT in a helper leaves only the helper; the calling test goes on.
    ASSERT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(kScene), "Scenes/SoundTest")) << log_.Text();
    Step();
    // Drops what the start itself played, so the records begin with the test's own actions.
    Audio().ClearRecords();
  }
  // A new run of the game on the same settings store.
  void Restart() {
    // The settings store is left alone here, so the switches of the last run carry over.
    UseClock(clock_);
    Start();
  }
  engine::NullAudioBackend& Audio() { return *engine::AudioService::Get().Recorder(); }
  // Valid only once the scene is loaded, as the instance is dereferenced unchecked.
  SoundManager& Sound() { return *SoundManager::Instance(); }
  engine::AudioSource& Music() { return *Sound().musicSource; }
  std::optional<int> Stored(std::string_view key) {
    // Tells a key that was never written from a stored 0.
    if (!store_->Has(key)) return std::nullopt;
    return store_->GetInt(key);
  }
  // The effects played since the last call, as "clip@volume".
  std::vector<std::string> Effects() {
    Take();
    // Hands the list over and leaves it empty, so each call reports only what is new.
    return std::exchange(effects_, {});
  }
  // What the music player was told since the last call.
  std::vector<std::string> MusicActions() {
    Take();
    return std::exchange(music_, {});
  }

 private:
  // Empties the backend into both lists at once. Without this sorting, asking for effects would
  // lose the music actions recorded in between.
  void Take() {
    for (const auto& r : Audio().Records()) {
      if (r.action == "effect") {
        // Two fixed decimals make the volume comparable as text: a loudness of 35 reads "@0.35".
        effects_.push_back(r.clip + "@" + fmt::format("{:.2f}", r.volume));
      } else {
        music_.push_back(r.action);
      }
    }
    Audio().ClearRecords();
  }
  std::vector<std::string> effects_, music_;
};

// The stored number is an off flag: 0 means on and 1 means off, the reverse of isSound and
// isMusic.
TEST_F(SoundManagerTest, StartReadsTheStoredSwitchesAndWritesThemBack) {
  struct Case {
    const char* name;
    std::optional<int> sound, music;  // stored before the start; nullopt: a fresh install
    bool isSound, isMusic;
  };
  const Case cases[] = {
      {"fresh install", std::nullopt, std::nullopt, true, true},
      {"effects off", 1, 0, false, true},
      {"music off", std::nullopt, 1, true, false},
      {"both off", 1, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every start writes both keys, so they are wiped before the next case; a fresh install would
    // otherwise find old values.
    store_->DeleteAll();
    if (c.sound) store_->SetInt("SOUND", *c.sound);
    if (c.music) store_->SetInt("MUSIC", *c.music);
    Restart();
    EXPECT_EQ(Sound().isSound, c.isSound);
    EXPECT_EQ(Sound().isMusic, c.isMusic);
    // Holds for the fresh install too: the start writes the default 0 where no key existed.
    EXPECT_EQ(Stored("SOUND"), c.isSound ? 0 : 1);
    EXPECT_EQ(Stored("MUSIC"), c.isMusic ? 0 : 1);
    EXPECT_TRUE(Music().IsPlaying()) << "music off mutes the player, it does not stop it";
    EXPECT_EQ(Music().GetMute(), !c.isMusic);
  }
}

TEST_F(SoundManagerTest, TurnMusicTwiceReturnsToTheStartAndTurnSoundSilencesOnlyEffects) {
  Start();
  Sound().TurnMusic(false);
  EXPECT_FALSE(Sound().isMusic);
  EXPECT_EQ(Stored("MUSIC"), 1);
  EXPECT_TRUE(Music().GetMute());
  // The same argument as before has the opposite effect: the call flips the switch and does not
  // set it to the value passed.
  Sound().TurnMusic(false);
  EXPECT_TRUE(Sound().isMusic);
  EXPECT_EQ(Stored("MUSIC"), 0);
  EXPECT_FALSE(Music().GetMute());

  Sound().TurnSound(false);
  EXPECT_EQ(Stored("SOUND"), 1);
  Sound().PlayShoot();
  EXPECT_TRUE(Effects().empty());
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_FALSE(Music().GetMute());
  Sound().TurnSound(false);
  Sound().PlayShoot();
  // One effect, not two: the shot fired while sound was off is gone for good.
  EXPECT_EQ(Effects(), std::vector<std::string>{"Sound/shot@0.35"});
}

TEST_F(SoundManagerTest, NamedEffectsPlayTheirRowAtItsLoudnessAndMissingOnesPlayNothing) {
  // Loads the scene without a step, unlike Start(), so the manager exists but has not started yet.
  ASSERT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(kScene), "Scenes/SoundTest"));
  Sound().PlayBuy();
  EXPECT_TRUE(Effects().empty()) << "silent until the manager has started";
  Step();
  struct Case {
    const char* name;
    std::function<void(SoundManager&)> play;
    std::vector<std::string> heard;
  };
  // PlayMerge uses the row "synthesis". The tip comes from the scene and has no Loud value, so it
  // plays at 1.00.
  const Case cases[] = {
      {"buy", [](SoundManager& s) { s.PlayBuy(); }, {"Sound/buy@0.80"}},
      {"merge", [](SoundManager& s) { s.PlayMerge(); }, {"Sound/synthesis@0.90"}},
      {"tip, the scene's clip at full volume", [](SoundManager& s) { s.PlayTip(); }, {"Sound/tip@1.00"}},
      {"no row in the table", [](SoundManager& s) { s.PlayVictory(); }, {}},
      {"a row whose clip did not load", [](SoundManager& s) { s.PlayHit(); }, {}},
  };
  // Throws away anything recorded up to here, so the first case hears only its own effect.
  Effects();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.play(Sound());
    EXPECT_EQ(Effects(), c.heard);
  }
  EXPECT_EQ(Sound().GetAudioClipById("shot")->Loud, 35);
  EXPECT_EQ(Sound().GetAudioClipById("Shot"), nullptr) << "ids match exactly";
}

TEST_F(SoundManagerTest, WithoutFocusOrInTheBackgroundEffectsDropAndTheMusicPausesInPlace) {
  struct Case {
    const char* name;
    // Both setters take "away"; focus is the opposite of away, so its lambda negates the value.
    std::function<void(engine::Engine&, bool away)> set;
  };
  const Case cases[] = {
      {"focus", [](engine::Engine& e, bool away) { e.SetAppFocus(!away); }},
      {"background", [](engine::Engine& e, bool away) { e.SetAppPaused(away); }},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(Eng(), true);
    EXPECT_TRUE(Sound().isPaused);
    Sound().PlayBuy();
    EXPECT_TRUE(Effects().empty());
    // Unlike the music switch, which mutes a running player, going away really pauses it.
    EXPECT_FALSE(Music().IsPlaying());
    c.set(Eng(), false);
    EXPECT_FALSE(Sound().isPaused);
    Sound().PlayBuy();
    EXPECT_EQ(Effects(), std::vector<std::string>{"Sound/buy@0.80"}) << "a dropped effect is not replayed";
    EXPECT_TRUE(Music().IsPlaying());
  }
  // Covers both cases of the loop: the calls to Effects() have been setting the music actions
  // aside all along.
  EXPECT_EQ(MusicActions(), (std::vector<std::string>{"pause", "resume", "pause", "resume"}))
      << "the music goes on where it was, it does not start over";
}

TEST_F(SoundManagerTest, VibrationIsOffAgainAfterARestart) {
  Start();
  HapticManager& haptic = *HapticManager::instance();
  EXPECT_FALSE(haptic.IsHapticOn());
  // The start writes the key even though nobody has touched the switch.
  EXPECT_EQ(Stored("HAPTIC"), 0);
  haptic.ChangeHapticSwitchState();
  EXPECT_TRUE(haptic.IsHapticOn());
  // Here 1 means on, the reverse of the SOUND and MUSIC keys.
  EXPECT_EQ(Stored("HAPTIC"), 1);
  // The setting stays hidden even while vibration is on.
  EXPECT_FALSE(haptic.ShouldShowHapticSetting());
  Restart();
  // The store still held 1 when the restart began; the start overwrites it with 0. The instance is
  // fetched again because the earlier reference belongs to the previous run.
  EXPECT_FALSE(HapticManager::instance()->IsHapticOn());
  EXPECT_EQ(Stored("HAPTIC"), 0);
}

TEST_F(SoundManagerTest, TheFirstManagersLiveAcrossSceneLoadsAndLaterOnesRemoveThemselves) {
  Start();
  SoundManager* sound = SoundManager::Instance();
  HapticManager* haptic = HapticManager::instance();
  // The next scene brings its own copies (and a music player, which that scene owns).
  ASSERT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(kScene), "Scenes/SoundTest"));
  // The new copies notice the existing managers and remove themselves during this step.
  Step();
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_EQ(HapticManager::instance(), haptic);
  int soundManagers = 0;
  GetScene().ForEachObject([&](engine::SceneObject& o) { soundManagers += o.GetComponent<SoundManager>() ? 1 : 0; });
  // Equal pointers would not reveal a leftover copy, so the scene is counted as well.
  EXPECT_EQ(soundManagers, 1);
}

}  // namespace
