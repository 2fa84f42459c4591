// Sound clips: every clip the sound table names, the tutorial's tip and the background music are 16-bit
// mono PCM WAV files at 22050 Hz that SDL reads, small enough for a phone, audible without clipping, start
// and end without a click, and the music loops without a seam while leaving headroom for the effects.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace {

constexpr int kRate = 22050;
constexpr double kFullScale = 32767.0;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return static_cast<uint32_t>(U16(p)) | static_cast<uint32_t>(U16(p + 2)) << 16; }

// A file read as a WAV of the game's one format; `error` says why it is not one.
struct Wav {
  std::vector<int16_t> samples;
  std::string error;
};

Wav ParseWav(const std::vector<uint8_t>& file) {
  Wav wav;
  const size_t size = file.size();
  if (size < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
    wav.error = "not a RIFF WAVE file";
    return wav;
  }
  if (U32(file.data() + 4) != size - 8) {
    wav.error = "RIFF size does not match the file";
    return wav;
  }
  bool haveFormat = false, haveData = false;
  for (size_t at = 12; at < size;) {
    if (size - at < 8) {
      wav.error = "truncated chunk header";
      return wav;
    }
    const uint8_t* chunk = file.data() + at;
    const uint32_t length = U32(chunk + 4);
    if (length > size - at - 8) {
      wav.error = "chunk runs past the end";
      return wav;
    }
    const uint8_t* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16 || U16(body) != 1 || U16(body + 2) != 1 || U32(body + 4) != kRate || U32(body + 8) != kRate * 2 ||
          U16(body + 12) != 2 || U16(body + 14) != 16) {
        wav.error = "format is not PCM, mono, 22050 Hz, 16 bits";
        return wav;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat || haveData || length % 2 != 0) {
        wav.error = "data chunk before the format, repeated or of odd size";
        return wav;
      }
      for (uint32_t i = 0; i < length; i += 2) wav.samples.push_back(static_cast<int16_t>(U16(body + i)));
      haveData = true;
    }
    at += 8 + length + (length & 1);
  }
  if (!haveData) wav.error = "no data chunk";
  return wav;
}

struct Expected {
  std::string path;
  bool music;
  size_t maxBytes;
  double minSeconds, maxSeconds;
};

// The effects played many times a second or on every tap stay tiny; the music is one loop of 20..40 s.
std::vector<Expected> ExpectedClips() {
  const std::set<std::string> frequent = {"shot", "button", "hit"};
  std::vector<Expected> clips;
  const auto text = engine::Resources().LoadText("JSON/SoundData");
  if (!text) return clips;
  // Parsed without exceptions: one thrown while the suite sets up would only skip its tests. A row without
  // a file name yields a path that cannot exist, so it fails as a missing clip.
  const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
  if (!table.is_object()) return clips;
  for (const auto& [id, row] : table.items()) {
    const bool named = row.is_object() && row.contains("FileName") && row["FileName"].is_string();
    const std::string path = "Sound/" + (named ? row["FileName"].get<std::string>() : "<row " + id + ">");
    clips.push_back({path, false, frequent.count(id) ? 10u * 1024 : 100u * 1024, 0.03, 2.5});
  }
  clips.push_back({"Sound/tip", false, 100u * 1024, 0.03, 2.5});
  clips.push_back({"Sound/bgm", true, 1536u * 1024, 20.0, 40.0});
  return clips;
}

double Peak(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(int{v}));
  return peak / kFullScale;
}

double Rms(const std::vector<int16_t>& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(count)) / kFullScale;
}

// Longest run of samples at (or within 0.3% of) full scale: a flat top is clipping, a lone peak is not.
size_t LongestClippedRun(const std::vector<int16_t>& s) {
  size_t run = 0, longest = 0;
  for (int16_t v : s) {
    run = std::abs(int{v}) >= 32670 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

size_t Samples(double seconds) { return static_cast<size_t>(seconds * kRate); }

class SoundAssetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    expected_ = ExpectedClips();
    for (const Expected& clip : expected_) {
      if (auto bytes = engine::Resources().LoadBytes(clip.path, {".wav"})) {
        samples_[clip.path] = ParseWav(*bytes).samples;
        files_[clip.path] = std::move(*bytes);
      }
    }
  }

  static const std::vector<int16_t>& SamplesOf(const std::string& path) { return samples_[path]; }

  static std::vector<Expected> expected_;
  static std::map<std::string, std::vector<uint8_t>> files_;
  static std::map<std::string, std::vector<int16_t>> samples_;
};

std::vector<Expected> SoundAssetsTest::expected_;
std::map<std::string, std::vector<uint8_t>> SoundAssetsTest::files_;
std::map<std::string, std::vector<int16_t>> SoundAssetsTest::samples_;

TEST_F(SoundAssetsTest, EveryClipIsASmallMonoPcmWavThatSdlReads) {
  ASSERT_GT(expected_.size(), 2u) << "the sound table was not read";
  for (const Expected& clip : expected_) {
    SCOPED_TRACE(clip.path);
    ASSERT_TRUE(files_.count(clip.path)) << "missing";
    const std::vector<uint8_t>& file = files_[clip.path];
    EXPECT_LE(file.size(), clip.maxBytes);

    const Wav wav = ParseWav(file);
    ASSERT_EQ(wav.error, "");
    const double seconds = static_cast<double>(wav.samples.size()) / kRate;
    EXPECT_GE(seconds, clip.minSeconds);
    EXPECT_LE(seconds, clip.maxSeconds);

    // SDL's own reader (the one the mixer uses for effects) agrees on the format and the length.
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    ASSERT_NE(rw, nullptr);
    ASSERT_NE(SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(format.freq, kRate);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(length, wav.samples.size() * 2);
    SDL_FreeWAV(buffer);
  }
}

TEST_F(SoundAssetsTest, EffectsAreAudibleUnclippedAndStartAndEndWithoutAClick) {
  for (const Expected& clip : expected_) {
    if (clip.music) continue;
    SCOPED_TRACE(clip.path);
    const std::vector<int16_t>& s = SamplesOf(clip.path);
    ASSERT_GT(s.size(), Samples(0.03));
    const double peak = Peak(s);
    EXPECT_GE(peak, 0.25);
    EXPECT_LE(LongestClippedRun(s), 2u);

    // Played from silence into silence: the first and last samples sit at zero and the attack ramps up
    // over its first third of a millisecond instead of jumping.
    EXPECT_LE(std::abs(s.front()) / kFullScale, 0.01);
    EXPECT_LE(std::abs(s.back()) / kFullScale, 0.01);
    const std::vector<int16_t> head(s.begin(), s.begin() + 8);
    EXPECT_LE(Peak(head), 0.15 * peak);
    // The sound has died away by its end rather than being cut off by a last-moment fade.
    EXPECT_LE(Rms(s, s.size() - Samples(0.01), Samples(0.01)), 0.05 * peak);
  }
}

TEST_F(SoundAssetsTest, MusicLoopsWithoutASeamUnderTheEffects) {
  const std::vector<int16_t>& s = SamplesOf("Sound/bgm");
  ASSERT_GT(s.size(), Samples(20.0));
  const double peak = Peak(s);
  EXPECT_GE(peak, 0.15);
  EXPECT_LE(peak, 0.5);  // at least 6 dB of headroom for the effects on top
  EXPECT_EQ(LongestClippedRun(s), 0u);
  EXPECT_LE(std::abs(s.front()) / kFullScale, 0.01);  // the first play starts from silence

  // Across the seam the wave moves no more than it usually does from one sample to the next...
  std::vector<int> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + static_cast<ptrdiff_t>(steps.size() / 2), steps.end());
  const int medianStep = steps[steps.size() / 2];
  EXPECT_LE(std::abs(s.front() - s.back()), medianStep);
  // ...and the level carries on: no fade-out at the end, no fade-in at the start.
  const size_t window = Samples(0.1);
  const double head = Rms(s, 0, window), tail = Rms(s, s.size() - window, window);
  EXPECT_GT(head, 0.02);
  EXPECT_GT(tail, 0.02);
  EXPECT_LT(std::max(head, tail) / std::min(head, tail), 1.5);
}

}  // namespace
