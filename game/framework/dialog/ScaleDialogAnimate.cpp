/*
 * Registers the component; opening and closing run the base's scale-and-fade with its per-view
 * values.
 */
#include "game/framework/dialog/ScaleDialogAnimate.h"

#include "engine/core/ComponentRegistry.h"

SKY_REGISTER_COMPONENT(ScaleDialogAnimate);

void ScaleDialogAnimate::OnEnter() { ScaleAndFadeIn(); }

void ScaleDialogAnimate::OnExit() { ScaleAndFadeOut(); }
