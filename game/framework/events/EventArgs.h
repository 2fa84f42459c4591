#pragma once

// The arguments of an event; the base carries nothing. Listeners cast to the subclass their event
// carries.
struct EventArgs {
  virtual ~EventArgs() = default;
};
