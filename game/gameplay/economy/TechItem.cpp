/*
 * Shows one level of one cannon tech and sells it. UpdateUI picks the row's look by comparing its
 * level with the tech's current one, and gives the button a click handler only when the row is the
 * next level. The click runs BuyTechSkill, which checks the level again, takes the payment, raises
 * the tech, then calls UpdateUI and posts BUY_TECH. UpdateUI has to run first, since BuyTechSkill
 * works on the row it remembered and refuses without one.
 */
#include "game/gameplay/economy/TechItem.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/ShooterEventDefine.h"
#include "game/framework/platform/ToastUtils.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/text/TextManager.h"
#include "game/gameplay/economy/CannonSKillManager.h"
#include "game/gameplay/economy/ItemManager.h"

SKY_REGISTER_COMPONENT(TechItem);

namespace {

size_t CardOf(int skillId) {
  switch (static_cast<CannonSkillType>(skillId)) {
    case CannonSkillType::AttackPowerMul:
      return 0;
    case CannonSkillType::ShopPriceDiscount:
      return 1;
    default:
      return 2;
  }
}

void SetSprite(engine::Image* image, const std::vector<engine::SpriteRef>& sprites, size_t index) {
  if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

}  // namespace

void TechItem::Bind(engine::Fields& f) {
  f.Ref("TxtTag", TxtTag);
  f.Ref("TxtDesc", TxtDesc);
  f.Ref("TxtPrize", TxtPrize);
  f.Ref("BtnBuy", BtnBuy);
  f.Ref("BtnIcon", BtnIcon);
  f.Ref("ImgCard", ImgCard);
  f.Value("Backgrounds", Backgrounds);
  f.Value("Cards", Cards);
}

void TechItem::UpdateUI(const ::SkillData& data) {
  // Keeps the address, not a copy, so the row must outlive this item's use of it.
  SkillData = &data;
  const int level = CannonSKillManager::Instance().GetSkillLevel(static_cast<CannonSkillType>(data.SkillId));
  if (TxtTag) TxtTag->SetText(fmt::format("+{0}%", data.Data));
  if (TxtDesc) TxtDesc->SetText(data.Info);
  SetSprite(ImgCard.Get(), Cards, CardOf(data.SkillId));

  // With the tech at level 2, row 3 shows its price, rows 1 and 2 read as owned and row 4 as
  // locked.
  const bool next = data.Level == level + 1;
  engine::Image* background = BtnBuy ? BtnBuy->GetComponent<engine::Image>() : nullptr;
  SetSprite(background, Backgrounds, next ? 0 : 1);
  if (BtnIcon) BtnIcon->SetActive(next);
  if (TxtPrize)
    TxtPrize->SetText(next ? ItemManager::GetSuffix(data.Diamond) : data.Level <= level ? "已拥有" : "未解锁");
  if (!BtnBuy) return;
  // UpdateUI runs again after a purchase; without the clearing, handlers would pile up and an
  // owned row would keep its own.
  BtnBuy->onClick.RemoveAllListeners();
  if (next) {
    engine::Ref<TechItem> self(this);
    BtnBuy->onClick.AddListener([self] {
      if (self) self->BuyTechSkill(ItemID::Diamond);
    });
  }
}

bool TechItem::BuyTechSkill(ItemID item) {
  if (!SkillData) return false;
  const ::SkillData& row = *SkillData;
  CannonSKillManager& techs = CannonSKillManager::Instance();
  const auto type = static_cast<CannonSkillType>(row.SkillId);
  // The limits first: a row that is not the next level, or beyond the tech's top, costs nothing.
  if (row.Level != techs.GetSkillLevel(type) + 1 || row.Level > techs.GetMaxLevel(type)) return false;
  if (!ItemManager::Instance().ConsumeItem(item, row.Diamond, row.Id)) {
    ToastUtils::show(TextManager::Instance().GetTextById(item == ItemID::Coin ? "CoinNoEnough" : "DiamondNoEnough"));
    return false;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayLevelUp();
  // Raised before the redraw and the event, so both see the new level: row 3 is then compared with
  // 3 and reads as owned.
  techs.UpGradeLevel(type);
  // The shop rebuilds its tech list here once it exists; until then this row shows its new state.
  UpdateUI(row);
  EventManager::Instance().DispatchEvent(ShooterEventDefine::BUY_TECH);
  return true;
}
