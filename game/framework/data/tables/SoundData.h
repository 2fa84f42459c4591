#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// A sound effect by name; its clip is the resource "Sound/" + FileName, played at Loud percent.
struct SoundData : StaticData {
  static constexpr std::string_view kTypeName = "SoundData";

  std::string Id;
  std::string FileName;
  bool Cycle = false;
  int Loud = 0;
  // The loaded clip, filled when the tables load (not a column); none when the file is missing.
  engine::AudioClipRef audioClip;

  void Bind(TableColumns& c) {
    c.String("Id", Id);
    c.String("FileName", FileName);
    c.Bool("Cycle", Cycle);
    c.Int("Loud", Loud);
  }
};
