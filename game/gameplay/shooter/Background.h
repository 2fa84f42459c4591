#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

// The battle backdrop: its picture, and the drifting stones it sends across the sky from
// `PlanetStartRT` toward `PlanetEndRT`.
class Background : public engine::Behavior {
  SKY_COMPONENT(Background)

 public:
  engine::Ref<engine::Image> ImgBg;
  // The stone's view file.
  std::string planetTemplate;
  engine::Ref<engine::Transform> PlanetStartRT;
  engine::Ref<engine::Transform> PlanetEndRT;
  // Seconds between two stones, on engine time.
  float planetInterval = 9.0f;

  void Bind(engine::Fields& f) override;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void SendPlanet();
};
