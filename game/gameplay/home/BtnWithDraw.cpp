#include "game/gameplay/home/BtnWithDraw.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/framework/sound/SoundManager.h"

SKY_REGISTER_COMPONENT(BtnWithDraw);

void BtnWithDraw::Bind(engine::Fields& f) { f.Method("OnWithDrawClick", &BtnWithDraw::OnWithDrawClick); }

void BtnWithDraw::OnWithDrawClick() {
  // The cash-out page and the click's usage record come with the cash-out service.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
