/*
 * Breaks text into coloured, measured lines and places them in a rectangle. Build has Parse strip
 * the colour tags into spans, splits these into glyphs, chooses line ranges, then fills stops_ for
 * carets and lines_ for drawing. CaretRect and Draw only read those results, so Build must run
 * first, and Draw needs the font that Build measured with. Y grows upwards: lines step down from
 * the block's top by lineHeight_.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Assets.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Font.h"

namespace engine {

namespace {

std::optional<Color> NamedColor(std::string_view name) {
  struct Named {
    const char* name;
    Color color;
  };
  static const Named kNames[] = {{"red", Color::FromBytes(255, 0, 0)},
                                 {"green", Color::FromBytes(0, 128, 0)},
                                 {"blue", Color::FromBytes(0, 0, 255)},
                                 {"white", Color::White()},
                                 {"black", Color::Black()},
                                 {"yellow", Color::FromBytes(255, 255, 0)},
                                 {"orange", Color::FromBytes(255, 165, 0)},
                                 {"grey", Color::FromBytes(128, 128, 128)},
                                 {"gray", Color::FromBytes(128, 128, 128)},
                                 {"cyan", Color::FromBytes(0, 255, 255)},
                                 {"magenta", Color::FromBytes(255, 0, 255)}};
  // Names must match exactly, case included; an unknown name makes OpenTag reject the whole tag.
  for (const Named& n : kNames) {
    if (name == n.name) return n.color;
  }
  return std::nullopt;
}

// Reads "<color=...>" at `i`; answers the tag's length and colour.
size_t OpenTag(std::string_view s, size_t i, Color& out) {
  constexpr std::string_view kOpen = "<color=";
  // A result of 0 means no tag here, and Parse keeps the characters as text. For "<color=red>" at
  // i = 0, close is 10 and the result is 11, the bytes to skip.
  if (s.compare(i, kOpen.size(), kOpen) != 0) return 0;
  const size_t close = s.find('>', i);
  if (close == std::string_view::npos) return 0;
  std::string_view value = s.substr(i + kOpen.size(), close - i - kOpen.size());
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  std::optional<Color> color = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
  if (!color) return 0;
  out = *color;
  return close - i + 1;
}

bool IsWide(char32_t c) {
  // Characters in these ranges allow a line break before and after them without a space, unless
  // NoLineStart refuses the next one.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

// Closing punctuation never starts a line.
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。！？、；：）》」』】〉”’…,.!?;:)]}";
  return kClosing.find(c) != std::u32string_view::npos;
}

}  // namespace

std::vector<TextLayout::Span> TextLayout::Parse(std::string_view s, bool richText) {
  std::vector<Span> spans;
  std::vector<Color> stack;
  // The innermost open tag wins; closing it brings back the colour around it, or none at the
  // outermost level.
  auto current = [&]() -> std::optional<Color> {
    if (stack.empty()) return std::nullopt;
    return stack.back();
  };
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    if (spans.empty() || spans.back().color != current()) spans.push_back({{}, current()});
    spans.back().text += piece;
  };
  size_t start = 0;
  size_t i = 0;
  while (richText && i < s.size()) {
    if (s[i] != '<') {
      ++i;
      continue;
    }
    Color color;
    if (size_t len = OpenTag(s, i, color)) {
      // Text before the tag is appended first, because append colours it by the stack as it
      // stands. "a<color=red>b</color>c" gives a without colour, b in red and c without colour.
      append(s.substr(start, i - start));
      stack.push_back(color);
      i += len;
      start = i;
    } else if (s.compare(i, 8, "</color>") == 0 && !stack.empty()) {
      append(s.substr(start, i - start));
      stack.pop_back();
      i += 8;
      start = i;
    } else {
      ++i;
    }
  }
  append(s.substr(start));
  return spans;
}

void TextLayout::Build(Font& font, std::string_view text, const Settings& settings) {
  lines_.clear();
  // One code point. Newlines are included, so an index in glyphs is also the caret index used by
  // stops_.
  struct Glyph {
    char32_t cp;
    float advance;
    int span;
    size_t begin, end;  // bytes in the span's text
  };
  const std::vector<Span> spans = Parse(text, settings.richText);
  std::vector<Glyph> glyphs;
  for (size_t s = 0; s < spans.size(); ++s) {
    const std::string& t = spans[s].text;
    for (size_t i = 0; i < t.size();) {
      const size_t begin = i;
      const char32_t cp = NextCodepoint(t, i);
      glyphs.push_back({cp, cp == '\n' ? 0.0f : font.Advance(cp), static_cast<int>(s), begin, i});
    }
  }
  lineHeight_ = static_cast<float>(font.LineHeight()) * settings.lineSpacing;
  ascent_ = static_cast<float>(font.Ascent());

  // Line breaking: at spaces, or between wide (Chinese) characters; a word longer than the line breaks anywhere.
  std::vector<std::pair<size_t, size_t>> ranges;  // glyph ranges
  size_t lineStart = 0;
  float lineWidth = 0;
  size_t lastBreak = SIZE_MAX;  // break before this glyph
  for (size_t g = 0; g < glyphs.size(); ++g) {
    const Glyph& glyph = glyphs[g];
    if (glyph.cp == '\n') {
      ranges.emplace_back(lineStart, g);
      // The newline belongs to neither line's range, and a final one leaves an empty last line.
      lineStart = g + 1;
      lineWidth = 0;
      lastBreak = SIZE_MAX;
      continue;
    }
    if (g > lineStart && !NoLineStart(glyph.cp) &&
        (glyphs[g - 1].cp == ' ' || IsWide(glyph.cp) || IsWide(glyphs[g - 1].cp))) {
      lastBreak = g;
    }
    // A space never triggers a wrap, so spaces may run past the edge. The 0.01 absorbs rounding in
    // the summed advances.
    if (settings.wrap && g > lineStart && glyph.cp != ' ' && lineWidth + glyph.advance > settings.width + 0.01f) {
      // With advances of 10 and a width of 45, "ab cdef" overflows at d: the last break is before
      // c, so the line is "ab " and the next one starts at c, its width recounted as 10 before d
      // is added. With no break in the line, the cut falls right before the overflowing glyph.
      const size_t cut = (lastBreak != SIZE_MAX && lastBreak > lineStart) ? lastBreak : g;
      ranges.emplace_back(lineStart, cut);
      lineStart = cut;
      while (lineStart < glyphs.size() && glyphs[lineStart].cp == ' ' && lineStart < g) ++lineStart;
      lineWidth = 0;
      for (size_t k = lineStart; k < g; ++k) lineWidth += glyphs[k].advance;
      lastBreak = SIZE_MAX;
    }
    lineWidth += glyph.advance;
  }
  ranges.emplace_back(lineStart, glyphs.size());

  stops_.assign(glyphs.size() + 1, Stop{});
  for (size_t l = 0; l < ranges.size(); ++l) {
    float x = 0;
    for (size_t g = ranges[l].first; g < ranges[l].second; ++g) {
      stops_[g] = {static_cast<int>(l), x};
      x += glyphs[g].advance;
    }
    // The end of a line gets a stop too. After a wrap the next line usually starts at the same
    // glyph and overwrites it, so the caret shows on the new line; at a newline it stays.
    stops_[ranges[l].second] = {static_cast<int>(l), x};
  }
  // Glyphs skipped at a wrap that got no stop take the one before them.
  for (size_t i = 1; i < stops_.size(); ++i) {
    if (stops_[i].line < 0) stops_[i] = stops_[i - 1];
  }
  if (stops_[0].line < 0) stops_[0] = {0, 0};

  width_ = 0;
  for (auto [from, to] : ranges) {
    Line line;
    // Trailing spaces do not count toward the line's width.
    size_t end = to;
    while (end > from && glyphs[end - 1].cp == ' ') --end;
    float x = 0;
    for (size_t g = from; g < end; ++g) {
      const Glyph& glyph = glyphs[g];
      const Span& span = spans[static_cast<size_t>(glyph.span)];
      if (line.runs.empty() || line.runs.back().color != span.color) line.runs.push_back({{}, span.color, x, 0});
      line.runs.back().text.append(span.text, glyph.begin, glyph.end - glyph.begin);
      line.runs.back().width += glyph.advance;
      x += glyph.advance;
    }
    line.width = x;
    width_ = std::max(width_, x);
    lines_.push_back(std::move(line));
  }
  // Line spacing stretches the steps between lines but not the last line: three lines with a step
  // of 20 and an ascent minus descent of 18 are 58 high.
  height_ = lines_.empty() ? 0.0f
                           : lineHeight_ * static_cast<float>(lines_.size() - 1) +
                                 static_cast<float>(font.Ascent() - font.Descent());
}

Rect TextLayout::CaretRect(size_t index, Rect rect, TextAnchor alignment) const {
  const Vector2 f = AnchorFractions(alignment);
  const float height = std::max(height_, lineHeight_);
  const float top = rect.YMin() + (rect.height - height) * f.y + height;
  const Stop stop = stops_.empty() ? Stop{0, 0} : stops_[std::min(index, stops_.size() - 1)];
  const float lineWidth = lines_.empty() ? 0.0f : lines_[static_cast<size_t>(stop.line)].width;
  // This width leaves out trailing spaces, as in Draw, while stop.x counts them, so the caret
  // moves on over them.
  const float left = rect.XMin() + (rect.width - lineWidth) * f.x;
  const float lineTop = top - lineHeight_ * static_cast<float>(stop.line);
  return {left + stop.x, lineTop - lineHeight_, std::max(1.0f, lineHeight_ * 0.06f), lineHeight_};
}

void TextLayout::Draw(DrawContext& context, const Affine2D& world, Rect rect, Font& font, Color color,
                      TextAnchor alignment, bool truncate) const {
  const Vector2 f = AnchorFractions(alignment);
  const float top = rect.YMin() + (rect.height - height_) * f.y + height_;
  Assets& assets = Assets::Get();
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    const float lineTop = top - lineHeight_ * static_cast<float>(i);
    // With the bottom edge at 0 and a glyph height of 20, a lower line is kept with its top at 10
    // and dropped at 9, as 9 - 10 = -1 is below the -0.5 slack. The first line is drawn even if it
    // does not fit.
    const float glyphHeight = static_cast<float>(font.Ascent() - font.Descent());
    // A line is kept while at least half of it fits.
    if (truncate && i > 0 && lineTop - glyphHeight * 0.5f < rect.YMin() - 0.5f) break;
    const float left = rect.XMin() + (rect.width - line.width) * f.x;
    for (const Run& run : line.runs) {
      TextureRef texture = assets.TextLine(font, run.text);
      if (!texture) continue;
      const auto w = static_cast<float>(texture->Width());
      const auto h = static_cast<float>(texture->Height());
      // A tag replaces the colour, but its alpha is multiplied by the caller's, so tagged text
      // fades with the rest.
      const Color c = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * color.a} : color;
      context.Quad(world, {left + run.x, lineTop - h, w, h}, texture.get(), {0, 0, 1, 1}, c);
    }
  }
}

}  // namespace engine
