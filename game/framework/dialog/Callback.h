#pragma once

#include <functional>

// The game's callback without arguments (dialog closes, confirm buttons, button hooks).
using Callback = std::function<void()>;
