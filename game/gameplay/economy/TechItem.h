#pragma once

#include <vector>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/data/tables/SkillData.h"
#include "game/gameplay/economy/ItemID.h"

// One row of the shop's tech tab: one level of one cannon tech. Only the tech's next level can be
// bought; owned levels read "已拥有", later ones "未解锁".
class TechItem : public engine::Behavior {
  SKY_COMPONENT(TechItem)

 public:
  engine::Ref<engine::Text> TxtTag;
  engine::Ref<engine::Text> TxtDesc;
  engine::Ref<engine::Text> TxtPrize;
  engine::Ref<engine::Button> BtnBuy;
  // The diamond icon on the buy button.
  engine::Ref<engine::SceneObject> BtnIcon;
  engine::Ref<engine::Image> ImgCard;
  // [0] buyable, [1] not buyable.
  std::vector<engine::SpriteRef> Backgrounds;
  // [0] tech 1001, [1] tech 1003, [2] tech 1002.
  std::vector<engine::SpriteRef> Cards;
  // The row shown.
  const ::SkillData* SkillData = nullptr;

  void UpdateUI(const ::SkillData& data);
  // Buys the row's level: only the tech's next level within its maximum, then pays. False when refused
  // or short of `item` (then a toast says so).
  bool BuyTechSkill(ItemID item);

  void Bind(engine::Fields& f) override;
};
