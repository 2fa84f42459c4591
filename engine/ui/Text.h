#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// UTF-8 text in its rectangle, in a font of its own (`font`: "" for the default Chinese face, a font
// file's resource path or a family name) at `fontSize` canvas units. Lines wrap at the rectangle's
// width unless `horizontalOverflow` is Overflow; lines that do not fit its height are cut unless
// `verticalOverflow` is Overflow. With `richText`, colour tags colour parts of it. The layout is kept
// until something that shapes it changes, and drawn lines come from the shared line cache.
class Text : public Graphic {
  SKY_COMPONENT(Text)

 public:
  enum class Overflow { Wrap, Truncate, Overflow };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const std::string& GetFont() const { return font_; }
  void SetFont(std::string face);
  int GetFontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment = TextAnchor::UpperLeft;
  Overflow horizontalOverflow = Overflow::Wrap;
  Overflow verticalOverflow = Overflow::Truncate;
  float GetLineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool GetRichText() const { return richText_; }
  void SetRichText(bool rich);

  // The width of its longest line, unwrapped, and the height of its lines at the current width.
  float PreferredWidth();
  float PreferredHeight();
  Vector2 PreferredSize() override { return {PreferredWidth(), PreferredHeight()}; }
  // The laid-out lines (empty without a font).
  const TextLayout& Layout();
  Font* GetFontFace();

  // Shows a caret before character `index` (negative: none); used by input fields.
  void SetCaret(int index) { caret_ = index; }

  void Draw(DrawContext& context) override;
  void Bind(Fields& f) override;

 private:
  bool Rebuild(float width, bool wrap);
  void Changed() {
    dirty_ = true;
    preferredWidth_ = -1.0f;
  }

  std::string text_;
  std::string font_;
  int fontSize_ = 14;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  TextLayout layout_;
  bool dirty_ = true;
  float builtWidth_ = -1.0f;
  bool builtWrap_ = false;
  float preferredWidth_ = -1.0f;
  int caret_ = -1;
};

NLOHMANN_JSON_SERIALIZE_ENUM(Text::Overflow, {{Text::Overflow::Wrap, "Wrap"},
                                              {Text::Overflow::Truncate, "Truncate"},
                                              {Text::Overflow::Overflow, "Overflow"}})

}  // namespace engine
