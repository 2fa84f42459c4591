#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct DrawContext;
class Font;
struct Affine2D;

// Text broken into lines of same-coloured runs, in pixels of its font. Rich text knows colour tags in
// both written forms, <color=#ff5627>…</color> and <color="#ffdc45">…</color> (also a few colour
// names); anything else in angle brackets is shown as written.
class TextLayout {
 public:
  struct Run {
    std::string text;
    std::optional<Color> color;  // from a tag; none: the text's own colour
    float x = 0;                 // from the line's start
    float width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
  };
  struct Settings {
    bool richText = true;
    bool wrap = true;
    float width = 0;  // wrap width
    float lineSpacing = 1.0f;
  };

  // Strips the tags; each character with its colour.
  struct Span {
    std::string text;
    std::optional<Color> color;
  };
  static std::vector<Span> Parse(std::string_view text, bool richText);

  void Build(Font& font, std::string_view text, const Settings& settings);
  const std::vector<Line>& Lines() const { return lines_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  float LineHeight() const { return lineHeight_; }
  float Ascent() const { return ascent_; }

  // Where a caret before character `index` (of the text without tags) stands, in `rect`.
  Rect CaretRect(size_t index, Rect rect, TextAnchor alignment) const;

  // Draws the lines in `rect` (local space of `world`), tinted by `color`; with `truncate`, lines that
  // do not fit below the first are left out.
  void Draw(DrawContext& context, const Affine2D& world, Rect rect, Font& font, Color color, TextAnchor alignment,
            bool truncate) const;

 private:
  struct Stop {
    int line = -1;
    float x = 0;
  };
  std::vector<Line> lines_;
  std::vector<Stop> stops_;  // one per character boundary
  float width_ = 0;
  float height_ = 0;
  float lineHeight_ = 0;
  float ascent_ = 0;
};

}  // namespace engine
