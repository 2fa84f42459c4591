#pragma once

namespace engine {

class UiRect;

// Runs the layout of UI trees: content-size fitters and layout groups.
class LayoutRebuilder {
 public:
  // Fits and arranges the layouts in `rect`'s subtree now (sizes bottom up, then positions top down).
  static void ForceRebuildLayoutImmediate(UiRect& rect);
  // Rebuilds every enabled layout; run before input and drawing.
  static void RebuildAll();

  // Layout sizes of one UI object along an axis (0 across, 1 up), as a layout group reads them.
  static float MinSize(UiRect& rect, int axis);
  static float PreferredSize(UiRect& rect, int axis);
  static float FlexibleSize(UiRect& rect, int axis);
};

}  // namespace engine
