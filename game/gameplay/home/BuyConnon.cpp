/*
 * Offers one ship for coins and doubles as the recycle target during a drag. OnStart registers the
 * event handlers and the click, then fills in the first offer; OnDestroy takes the event handlers
 * off again. BUY_SHIP and BUY_TECH lead back to UpdateShip, which asks ItemManager for the current
 * ship and price. The drag events swap the background, hide the ship picture and change the
 * opacity, and the end of the drag undoes all of it.
 */
#include "game/gameplay/home/BuyConnon.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/ShipArgs.h"
#include "game/framework/events/ShooterEventDefine.h"
#include "game/framework/resource/GameResourceManager.h"
#include "game/framework/sound/SoundManager.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/merge/MergeGridController.h"

SKY_REGISTER_COMPONENT(BuyConnon);

void BuyConnon::Bind(engine::Fields& f) {
  f.Value("SpritesBG", SpritesBG);
  f.Ref("b", b);
  f.Ref("ImgShip", ImgShip);
  f.Ref("TxtShipPrize", TxtShipPrize);
}

// One table serves both registering and removing, so the two cannot drift apart when an event is
// added.
const std::vector<BuyConnon::Listener>& BuyConnon::Listeners() {
  static const std::vector<Listener> listeners = {
      {ShooterEventDefine::BUY_SHIP, &BuyConnon::OnRefresh},
      {ShooterEventDefine::BUY_TECH, &BuyConnon::OnRefresh},
      {ShooterEventDefine::ON_SHIP_DRAG_BEGIN, &BuyConnon::OnDragBegin},
      {ShooterEventDefine::ON_SHIP_DRAG_END, &BuyConnon::OnDragEnd},
      {ShooterEventDefine::ON_SHIP_DRAG_RECYCLE_ENTER, &BuyConnon::OnRecycleEnter},
      {ShooterEventDefine::ON_SHIP_DRAG_RECYCLE_LEAVE, &BuyConnon::OnRecycleLeave},
  };
  return listeners;
}

void BuyConnon::OnStart() {
  AddEventListeners(this, Listeners());
  if (b) {
    engine::Ref<BuyConnon> self(this);
    b->onClick.AddListener([self] {
      if (self) self->Buy();
    });
  }
  UpdateShip();
}

void BuyConnon::OnDestroy() { RemoveEventListeners(this, Listeners()); }

void BuyConnon::UpdateShip() {
  ItemManager& items = ItemManager::Instance();
  const BattleshipData* ship = items.GetBestMatchBattleship(ItemID::Coin);
  // With no ship to offer, the last picture and price stay as they are.
  if (!ship) return;
  if (ImgShip) ImgShip->SetSprite(GameResourceManager::Instance().GetCannonSprite(ship->Id));
  if (TxtShipPrize) TxtShipPrize->SetText(ItemManager::GetSuffix(items.GetBattleshipPrize(ItemID::Coin, *ship)));
}

void BuyConnon::Buy() {
  // The tutorial's "Buy" step is done here once the tutorial exists.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBuy();
  MergeGridController* board = MergeGridController::Instance();
  // Tested before paying, so no coins are spent when the board has no empty cell. The sound above
  // plays even for a refused tap.
  if (!board || board->GetEmptyNormalGrid() == -1) return;
  ItemManager& items = ItemManager::Instance();
  // Asked again at the tap instead of reusing what the button shows, so the charge follows the
  // current offer.
  const BattleshipData* ship = items.GetBestMatchBattleship(ItemID::Coin);
  if (!ship) return;
  // Taken before the payment, which counts the purchase and refreshes the offer. The ship paid for
  // is still the one spawned.
  const engine::BigInteger price = items.GetBattleshipPrize(ItemID::Coin, *ship);
  if (ImgShip) ImgShip->SetSprite(GameResourceManager::Instance().GetCannonSprite(ship->Id));
  if (TxtShipPrize) TxtShipPrize->SetText(ItemManager::GetSuffix(price));
  // The payment counts the purchase and posts "BUY_SHIP", which refreshes the offer.
  if (items.ConsumeItem(ItemID::Coin, price, ship->Id, true)) board->SpawnCanon(ship->Id);
}

// A CanvasGroup takes precedence; the object's own Image is used only when there is no group, and
// with neither nothing changes.
void BuyConnon::SetAlpha(float alpha) {
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(alpha);
  } else if (auto* image = GetComponent<engine::Image>()) {
    image->SetAlpha(alpha);
  }
}

void BuyConnon::OnRefresh(const void* sender, const EventArgs* args) {
  (void)sender, (void)args;
  UpdateShip();
}

void BuyConnon::OnDragBegin(const void* sender, const EventArgs* args) {
  (void)sender;
  if (auto* image = GetComponent<engine::Image>(); image && SpritesBG.size() > 1) image->SetSprite(SpritesBG[1]);
  if (ImgShip) ImgShip->GetObject().SetActive(false);
  // Null or other arguments fail the cast, and an unknown ship id finds no row; the buy price then
  // stays. The amount shown is the row's BasePrice, not the coin price that Buy charges.
  if (const auto* ship = dynamic_cast<const ShipArgs*>(args); ship && TxtShipPrize) {
    if (const auto* row = ShooterDataManager::Instance().getDictData<BattleshipData>(ship->id, false)) {
      TxtShipPrize->SetText(fmt::format("可获得{0}", ItemManager::GetSuffix(row->BasePrice)));
    }
  }
  SetAlpha(kDragAlpha);
}

void BuyConnon::OnDragEnd(const void* sender, const EventArgs* args) {
  (void)sender, (void)args;
  if (auto* image = GetComponent<engine::Image>(); image && !SpritesBG.empty()) image->SetSprite(SpritesBG[0]);
  if (ImgShip) ImgShip->GetObject().SetActive(true);
  // Needed because the drag put the recycle amount into the price text; this writes the current
  // offer back.
  UpdateShip();
  SetAlpha(1.0f);
}

// Full opacity marks that the dragged ship is over the target; leaving it returns to kDragAlpha.
void BuyConnon::OnRecycleEnter(const void* sender, const EventArgs* args) {
  (void)sender, (void)args;
  SetAlpha(1.0f);
}

void BuyConnon::OnRecycleLeave(const void* sender, const EventArgs* args) {
  (void)sender, (void)args;
  SetAlpha(kDragAlpha);
}
