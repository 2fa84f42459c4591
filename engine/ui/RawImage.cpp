/*
 * Draws a texture as a single quad over the component's rectangle and takes its sizes from the
 * texture's dimensions. Without a texture, SetNativeSize leaves the rectangle alone and
 * PreferredSize returns -1 on both axes.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiRect.h"

namespace engine {

SKY_REGISTER_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
  if (!texture_) return;
  if (UiRect* rect = Rect()) {
    // A 200x100 texture with a uvRect 0.5 wide and 1 high gives 100x100.
    rect->SetSize(
        {static_cast<float>(texture_->Width()) * uvRect.width, static_cast<float>(texture_->Height()) * uvRect.height});
  }
}

Vector2 RawImage::PreferredSize() {
  if (!texture_) return {-1.0f, -1.0f};
  return {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

void RawImage::Draw(DrawContext& context) {
  UiRect* rect = Rect();
  if (!rect) return;
  context.Quad(rect->WorldMatrix(), rect->GetRect(), Shaded(texture_.get()), uvRect, DrawColor());
}

void RawImage::Bind(Fields& f) {
  Graphic::Bind(f);
  f.Value("texture", texture_);
  f.Value("uvRect", uvRect);
}

}  // namespace engine
