#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventArgs.h"
#include "game/framework/events/EventListeners.h"
#include "game/framework/singleton/MonoSingleton.h"

// The quick-buy button of the home screen: it always offers the best ship the player can buy with
// coins and buys it with one tap. While a ship is dragged it turns into the recycle target and shows
// what the ship would fetch.
class BuyConnon : public MonoSingleton<BuyConnon> {
  SKY_COMPONENT(BuyConnon)

 public:
  static constexpr float kDragAlpha = 0.5f;

  // [0] buy, [1] recycle.
  std::vector<engine::SpriteRef> SpritesBG;
  engine::Ref<engine::Button> b;
  engine::Ref<engine::Image> ImgShip;
  engine::Ref<engine::Text> TxtShipPrize;

  // The tap: pays the offered ship's coin price and puts it on the first empty storage cell.
  void Buy();
  // Shows the best ship to buy with coins and its price.
  void UpdateShip();

  void Bind(engine::Fields& f) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnRefresh(const void* sender, const EventArgs* args);
  void OnDragBegin(const void* sender, const EventArgs* args);
  void OnDragEnd(const void* sender, const EventArgs* args);
  void OnRecycleEnter(const void* sender, const EventArgs* args);
  void OnRecycleLeave(const void* sender, const EventArgs* args);
  void SetAlpha(float alpha);
  // The six events it listens to, with their handlers.
  using Listener = EventListener<BuyConnon>;
  static const std::vector<Listener>& Listeners();
};
