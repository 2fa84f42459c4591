/*
 * Registers the fire component, whose state name and pool id are in its header.
 */
#include "game/gameplay/shooter/fire.h"

#include "engine/core/ComponentRegistry.h"

SKY_REGISTER_COMPONENT(fire);
