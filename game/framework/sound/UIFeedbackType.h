#pragma once

// The kinds of device feedback a view may ask the haptic manager for.
enum class UIFeedbackType {
  Selection = 0,
  ImpactLight = 1,
  ImpactMedium = 2,
  ImpactHeavy = 3,
  Success = 4,
  Warning = 5,
  Error = 6,
};
