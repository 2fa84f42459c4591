#pragma once

#include <chrono>

// An instant of the device's clock, to the millisecond. The game's "local date-times" (end of a
// countdown, due time of the daily reset) are instants: they are shown, compared by calendar day and
// stored in local time through TimeUtils, and stay exact across summer-time changes.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
