/*
 * Names the click effects that ButtonAnimationBehavior chooses from; they are stored in JSON by
 * name.
 */
#pragma once

#include "engine/core/Json.h"

// What a button's click animation does.
enum class ButtonAnimation { Scale = 0, SwapImage = 1, ScaleAndSwapImage = 2, Count = 3 };

// When reading, a text not listed here becomes the first entry, Scale.
NLOHMANN_JSON_SERIALIZE_ENUM(ButtonAnimation, {{ButtonAnimation::Scale, "Scale"},
                                               {ButtonAnimation::SwapImage, "SwapImage"},
                                               {ButtonAnimation::ScaleAndSwapImage, "ScaleAndSwapImage"},
                                               {ButtonAnimation::Count, "Count"}})
