#pragma once

// A dialog view's opening and closing animation.
class DialogUIAnimateInterface {
 public:
  virtual ~DialogUIAnimateInterface() = default;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
};
