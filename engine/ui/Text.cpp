/*
 * Keeps a text's layout cached and rebuilds it on demand. The setters store a value and mark the
 * layout and preferred width stale; Rebuild does the work when Layout or Draw next asks, at the
 * rectangle's current width. PreferredWidth measures in a layout of its own, while PreferredHeight
 * goes through Layout and so depends on that width.
 */
#include "engine/ui/Text.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/Assets.h"
#include "engine/ui/UiRect.h"

namespace engine {

SKY_REGISTER_COMPONENT(Text);

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetFont(std::string face) {
  if (face == font_) return;
  font_ = std::move(face);
  Changed();
}

void Text::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  Changed();
}

void Text::SetRichText(bool rich) {
  if (rich == richText_) return;
  richText_ = rich;
  Changed();
}

Font* Text::GetFontFace() { return Assets::Get().Fonts().Get(font_, fontSize_); }

bool Text::Rebuild(float width, bool wrap) {
  // The width counts only for a wrapped layout: one built unwrapped at 200 is reused at 300, one
  // wrapped at 200 is not. Without a font the cached state is left as it was, so the next call
  // tries again.
  if (!dirty_ && builtWrap_ == wrap && (!wrap || builtWidth_ == width)) return true;
  Font* font = GetFontFace();
  if (!font) return false;
  layout_.Build(*font, text_, {richText_, wrap, width, lineSpacing_});
  dirty_ = false;
  builtWidth_ = width;
  builtWrap_ = wrap;
  return true;
}

const TextLayout& Text::Layout() {
  const UiRect* rect = Rect();
  Rebuild(rect ? rect->Size().x : 0.0f, horizontalOverflow == Overflow::Wrap && rect);
  return layout_;
}

float Text::PreferredWidth() {
  // Negative means not measured yet. A missing font gives 0 without storing it, so a later call
  // can still measure.
  if (preferredWidth_ < 0.0f) {
    Font* font = GetFontFace();
    if (!font) return 0.0f;
    TextLayout unwrapped;
    unwrapped.Build(*font, text_, {richText_, false, 0, lineSpacing_});
    preferredWidth_ = unwrapped.Width();
  }
  return preferredWidth_;
}

float Text::PreferredHeight() { return Layout().Height(); }

void Text::Draw(DrawContext& context) {
  UiRect* rect = Rect();
  // Empty text still goes on when a caret is set, since the caret's place comes from the built
  // layout.
  if (!rect || (text_.empty() && caret_ < 0)) return;
  if (!Rebuild(rect->Size().x, horizontalOverflow == Overflow::Wrap)) return;
  Font* font = GetFontFace();
  if (!font) return;
  layout_.Draw(context, rect->WorldMatrix(), rect->GetRect(), *font, DrawColor(), alignment,
               verticalOverflow != Overflow::Overflow);
  if (caret_ >= 0) {
    const engine::Rect caret = layout_.CaretRect(static_cast<size_t>(caret_), rect->GetRect(), alignment);
    context.Quad(rect->WorldMatrix(), caret, nullptr, {0, 0, 1, 1}, DrawColor());
  }
}

void Text::Bind(Fields& f) {
  Graphic::Bind(f);
  f.Value("text", text_);
  f.Value("font", font_);
  f.Value("fontSize", fontSize_);
  f.Value("alignment", alignment);
  f.Value("horizontalOverflow", horizontalOverflow);
  f.Value("verticalOverflow", verticalOverflow);
  f.Value("lineSpacing", lineSpacing_);
  f.Value("richText", richText_);
  // Reading fills the fields directly, past the setters, so the cache is marked stale here.
  if (f.IsReading()) Changed();
}

}  // namespace engine
