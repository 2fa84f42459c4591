#include "game/gameplay/home/BtnShop.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/framework/sound/SoundManager.h"

SKY_REGISTER_COMPONENT(BtnShop);

void BtnShop::Bind(engine::Fields& f) { f.Method("OnShopClick", &BtnShop::OnShopClick); }

void BtnShop::OnShopClick() {
  // The shop dialog and the click's usage record come with the shop.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
