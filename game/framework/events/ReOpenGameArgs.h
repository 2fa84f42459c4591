/*
 * Event payload holding one number of seconds, 0 until it is set.
 */
#pragma once

#include "game/framework/events/EventArgs.h"

struct ReOpenGameArgs : EventArgs {
  int seconds = 0;
};
