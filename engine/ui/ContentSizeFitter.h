#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Json.h"

namespace engine {

// Sizes its own rectangle to the preferred (or minimum) size of what it holds: its layout group's
// children, or its text or image.
class ContentSizeFitter : public Behavior {
  SKY_COMPONENT(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit();
  void Bind(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

NLOHMANN_JSON_SERIALIZE_ENUM(ContentSizeFitter::FitMode, {{ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
                                                          {ContentSizeFitter::FitMode::MinSize, "MinSize"},
                                                          {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}})

}  // namespace engine
