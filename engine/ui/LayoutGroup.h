#pragma once

#include <vector>

#include "engine/core/Behavior.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class UiRect;

// Space kept free inside a layout group's rectangle.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};
void to_json(Json& j, const Padding& p);
// [left, right, top, bottom], a single number, or {"left": .., "right": .., "top": .., "bottom": ..}.
void from_json(const Json& j, Padding& p);

// Lines its active children up in a row (horizontal) or a column (vertical, top to bottom), with
// `spacing` between them. With `childControlWidth`/`Height` it sets the children's sizes from their
// preferred sizes (texts, images, layout elements); with `childForceExpand...` the spare room goes to
// them. Rebuilt before each frame is drawn, or at once with `LayoutRebuilder::ForceRebuildLayoutImmediate`.
class LayoutGroup : public Behavior {
 public:
  Padding padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  // Places the children in the current rectangle.
  void Arrange();
  // The group's own minimum and preferred size along `axis` (0 across, 1 up) from its children.
  float MinSize(int axis);
  float PreferredSize(int axis);
  virtual bool IsVertical() const = 0;

  void Bind(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Child {
    UiRect* rect;
    float min[2], preferred[2], flexible[2];
  };
  std::vector<Child> Children();
  float Total(int axis, bool preferred);
};

}  // namespace engine
