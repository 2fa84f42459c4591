#pragma once

// The hooks a pool calls when it hands an object out and when it takes it back.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;
};
