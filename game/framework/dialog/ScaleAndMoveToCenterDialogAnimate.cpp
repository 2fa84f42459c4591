/*
 * Registers the component and hands opening and closing to the base's shared scale-and-fade,
 * adding no movement of its own.
 */
#include "game/framework/dialog/ScaleAndMoveToCenterDialogAnimate.h"

#include "engine/core/ComponentRegistry.h"

SKY_REGISTER_COMPONENT(ScaleAndMoveToCenterDialogAnimate);

void ScaleAndMoveToCenterDialogAnimate::OnEnter() { ScaleAndFadeIn(); }

void ScaleAndMoveToCenterDialogAnimate::OnExit() { ScaleAndFadeOut(); }
