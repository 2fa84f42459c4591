/*
 * A board item that shows one of two pictures by its id and can fall into place. DropAnim only
 * moves the box and keeps `flying` up to date; it sets no cell link.
 */
#include "game/gameplay/merge/GiftBox.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/economy/ItemID.h"

SKY_REGISTER_COMPONENT(GiftBox);

void GiftBox::Bind(engine::Fields& f) {
  BaseDragMergeItem::Bind(f);
  f.Value("Icons", Icons);
}

void GiftBox::Reset() {
  BaseDragMergeItem::Reset();
  const auto kind = static_cast<ItemID>(id);
  if (kind != ItemID::GiftBox && kind != ItemID::BigGiftBox) return;
  const size_t icon = kind == ItemID::GiftBox ? 0 : 1;
  if (image && icon < Icons.size()) image->SetSprite(Icons[icon]);
}

void GiftBox::DropAnim(engine::Vector3 start, engine::Vector3 end) {
  flying = true;
  engine::Transform& transform = GetTransform();
  transform.SetPosition(start);
  engine::Ref<GiftBox> self(this);
  engine::Tweens::Move(transform, end, kDropSeconds).OnComplete([self] {
    if (self) self->flying = false;
  });
}

// The base call stops the fall, so the flag is cleared here and not left to the landing callback.
void GiftBox::OnDespawn() {
  BaseDragMergeItem::OnDespawn();
  flying = false;
}
