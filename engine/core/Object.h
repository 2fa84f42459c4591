#pragma once

#include <memory>

namespace engine {

// Shared between an engine object and every handle to it; cleared when the object dies.
struct LifeToken {
  bool alive = true;
};

// Base of everything the scene owns (scene objects and their components). An object is alive from
// construction until it is destroyed; after that every `Ref` to it reads as null, although its memory
// lives on until the end of the frame.
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }

 protected:
  friend class Scene;
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
