#include "game/framework/platform/Platform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#if defined(__ANDROID__)
const bool Platform::Android = true;
#else
const bool Platform::Android = false;
#endif

#if defined(__APPLE__) && TARGET_OS_IPHONE
const bool Platform::IOS = true;
#else
const bool Platform::IOS = false;
#endif

// No build of this engine is an editor.
const bool Platform::Editor = false;
