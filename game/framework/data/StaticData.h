#pragma once

// Base of every table row type.
struct StaticData {
  virtual ~StaticData() = default;
};
