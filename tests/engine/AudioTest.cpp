// Sound: clips from "Sound/", the music player, one-shot effects and the fallback without a device.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::ElementsAre;
using Record = engine::NullAudioBackend::Record;

// A short 8-bit mono WAV of silence.
void WriteWav(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const uint32_t samples = 800;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // header, then the samples, so 36 + 800 = 836.
  u32(36 + samples);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  // Bytes per second: 8000 samples of one channel and one byte each.
  u32(8000);
  u16(1);
  u16(8);
  out << "data";
  u32(samples);
  // Eight-bit WAV samples are unsigned, so silence is the midpoint 128 and not 0.
  for (uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>(128));
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    WriteWav(dir_.Path() / "Sound" / "button.wav");
    WriteWav(dir_.Path() / "Sound" / "bgm.wav");
    engine::Log::SetConsoleEnabled(false);
    engine::EngineConfig config;
    config.resourceRoot = dir_.Path();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // Taken before the move below: the service then owns the backend, so this pointer is valid
    // only while the engine lives.
    recorder_ = backend.get();
    engine_->AddService(std::make_unique<engine::AudioService>(std::move(backend)));
  }
  ~AudioTest() override {
    // The engine goes first, while the console is still off and the log sink and the folder still
    // exist.
    engine_.reset();
    engine::Log::SetConsoleEnabled(true);
  }
  // Drains the recorder: a call returns just the actions since the previous call, so the order of
  // the checks in a test matters.
  std::vector<std::string> Actions() {
    std::vector<std::string> out;
    for (const Record& r : recorder_->Records()) out.push_back(fmt::format("{} {} {:.2f}", r.action, r.clip, r.volume));
    recorder_->ClearRecords();
    return out;
  }

  skytest::TempDir dir_;
  engine::CaptureLogSink log_;
  std::unique_ptr<engine::Engine> engine_;
  engine::NullAudioBackend* recorder_ = nullptr;
};

TEST_F(AudioTest, ClipsLoadOnceFromSoundAndMissingOnesLogOnce) {
  auto& audio = engine::AudioService::Get();
  auto clip = audio.LoadClip("Sound/button");
  ASSERT_NE(clip, nullptr) << log_.Text();
  EXPECT_EQ(audio.LoadClip("Sound/button"), clip);
  EXPECT_EQ(audio.LoadClip("Sound/none"), nullptr);
  // The repeated miss must answer null again without a second log line.
  EXPECT_EQ(audio.LoadClip("Sound/none"), nullptr);
  EXPECT_EQ(log_.Count("sound not found: \"Sound/none\""), 1);
  EXPECT_EQ(audio.LoadClip("../Sound/button"), nullptr);
  audio.PlayOneShot(clip, 0.6f);
  // A null clip is ignored, so the list below holds one effect only.
  audio.PlayOneShot(nullptr, 1.0f);
  EXPECT_THAT(Actions(), ElementsAre("effect Sound/button 0.60"));
}

TEST_F(AudioTest, MusicPlayerPlaysPausesMutesAndLoops) {
  engine::SceneObject* music = engine_->GetScene().InstantiateJson(
      engine::Json::parse(R"({"name": "Music", "components": [{"type": "AudioSource", "clip": "Sound/bgm",
                                "loop": true, "volume": 0.8}]})"),
      "Prefabs/Test");
  ASSERT_NE(music, nullptr) << log_.Text();
  auto* source = music->GetComponent<engine::AudioSource>();
  // The source started on instantiation, without a Play call. Reading the records directly leaves
  // "play" in place for the first Actions() list.
  ASSERT_EQ(recorder_->Records().size(), 1u);
  EXPECT_TRUE(recorder_->Records()[0].loop);
  EXPECT_TRUE(source->IsPlaying());
  // Muting sends volume 0 and does not stop the music, so pause and resume report 0.00 until
  // unmuting restores 0.80.
  source->SetMute(true);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  source->SetMute(false);
  // The effect's volume is scaled by the source's: 0.5 * 0.8 = 0.40.
  source->PlayOneShot(engine::AudioService::Get().LoadClip("Sound/button"), 0.5f);
  EXPECT_THAT(Actions(), ElementsAre("play Sound/bgm 0.80", "volume Sound/bgm 0.00", "pause Sound/bgm 0.00",
                                     "resume Sound/bgm 0.00", "volume Sound/bgm 0.80", "effect Sound/button 0.40"));
  music->SetActive(false);
  EXPECT_THAT(Actions(), ElementsAre("stop Sound/bgm 0.80"));
}

TEST_F(AudioTest, NoAudioDeviceFallsBackToTheNullBackendWithOneLine) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied, because setenv may invalidate the string that getenv returned.
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto backend = engine::OpenAudioBackend();
  // Put back before the checks, so later tests see the old environment even if one fails. A
  // variable that was unset is removed, not left empty.
  if (old) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  EXPECT_STREQ(backend->Name(), "null");
  EXPECT_EQ(log_.Count("no audio device"), 1);
  EXPECT_EQ(log_.Lines().size(), 1u);
}

}  // namespace
