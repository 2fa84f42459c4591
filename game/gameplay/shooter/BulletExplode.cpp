/*
 * Registers the hit spark, whose behaviour all comes from AnimatedEffect.
 */
#include "game/gameplay/shooter/BulletExplode.h"

#include "engine/core/ComponentRegistry.h"

SKY_REGISTER_COMPONENT(BulletExplode);
