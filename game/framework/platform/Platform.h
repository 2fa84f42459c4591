#pragma once

// Where the game runs, fixed when the program is built. `Editor` stands for a run inside the engine's
// desktop editor on macOS or Windows; this engine has no editor, and its desktop program plays the
// phone's part with the simulated host, so on the desktop all three flags are false and the game takes
// the same paths as on a phone (the login check asks the account SDK).
struct Platform {
  static const bool Editor;
  static const bool Android;
  static const bool IOS;
};
