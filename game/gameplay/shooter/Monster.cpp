/*
 * Runs one pooled monster from hand-out to return. OnSpawn places it and lists it with the
 * MonsterController, then Init applies its row; the HP in blood is set by neither. Each update
 * steers it downward, and OnDamage leads either to the hurt reaction or to OnDead, which pays the
 * coins, gives the monster back and reports the kill. OnDespawn undoes what the spawn and the hits
 * attached, so the object can be reused as a normal monster or a boss. The hurt timing and its
 * player are shared by all monsters.
 */
#include "game/gameplay/shooter/Monster.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Assets.h"
#include "engine/tween/TweenMath.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/framework/ui/ActionEnum.h"
#include "game/gameplay/economy/ItemID.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/shooter/Boom.h"
#include "game/gameplay/shooter/BossDropReward.h"
#include "game/gameplay/shooter/DamageText.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "game/gameplay/shooter/LifeBar.h"
#include "game/gameplay/shooter/MonsterController.h"
#include "game/gameplay/shooter/MonsterDropReward.h"
#include "game/gameplay/shooter/RecentResults.h"

SKY_REGISTER_COMPONENT(Monster);

namespace {

constexpr const char* kSpritePath = "Altas/Monsters/";
// Everything steers toward this point below the planet, so monsters drift to the centre line.
constexpr engine::Vector3 kSteerPoint{0.0f, -1500.0f, 0.0f};
constexpr float kLifeBarRise = 35.0f;
constexpr float kDamageTextRise = 40.0f;
constexpr float kHurtStepSeconds = 0.1f;
// Played from normal size; the last entry is 1, so the reaction ends at normal size.
constexpr std::array<float, 4> kHurtScales{0.8f, 1.1f, 0.9f, 1.0f};
constexpr float kBossBoomScale = 10.0f;
constexpr float kBoomScale = 2.0f;
constexpr float kDropSeconds = 0.3f;

void FireGameAction(std::string_view action, const BoxedValue& data = {}) {
  if (ShootGameStateManager* game = ShootGameStateManager::Instance()) game->FireAction(action, data);
}

// A float amount of coins truncated toward zero; nothing for amounts that are not a number.
engine::BigInteger TruncatedCoins(float coins) {
  // Amounts below 1, negative ones included, also give zero; 12.9 gives 12.
  if (!std::isfinite(coins) || coins < 1.0f) return engine::BigInteger();
  const double whole = std::trunc(static_cast<double>(coins));
  // An int64_t ends near 9.22e18, so larger amounts go through their decimal digits instead of a
  // cast that would overflow.
  if (whole < 9.0e18) return engine::BigInteger(static_cast<int64_t>(whole));
  return engine::BigInteger::Parse(fmt::format("{:.0f}", whole));
}

// 50 of 200 gives 0.25; a zero whole would divide to infinity or NaN and gives 0 instead.
float Ratio(const engine::BigInteger& part, const engine::BigInteger& whole) {
  const float ratio = static_cast<float>(part.ToDouble()) / static_cast<float>(whole.ToDouble());
  return std::isfinite(ratio) ? ratio : 0.0f;
}

// The hurt reaction: the scale steps one after another, and the reaction's end.
struct HurtMotion {
  std::array<engine::TweenLink<float>, kHurtScales.size()> steps{};
  double end = 0.0;
};

const HurtMotion& Hurt() {
  // Built once on first use. Four steps of 0.1 s appended back to back end at 0.4 s.
  static const HurtMotion motion = [] {
    HurtMotion m;
    engine::TweenTimeline timeline;
    for (size_t i = 0; i < kHurtScales.size(); ++i) {
      m.steps[i] = {timeline.Append(kHurtStepSeconds), kHurtStepSeconds, kHurtScales[i]};
    }
    m.end = timeline.End();
    return m;
  }();
  return motion;
}

engine::FrameAnimations& HurtAnimations() {
  static engine::FrameAnimations animations;
  return animations;
}

}  // namespace

void Monster::Bind(engine::Fields& f) {
  UpdatePoolObj::Bind(f);
  f.Value("speed", speed);
  f.Value("radius", radius);
  f.Ref("BossSG", BossSG);
  f.Ref("rectTransform", rectTransform);
  f.Ref("image", image);
}

// Worked out on each call from the row and bloodMul, so changing bloodMul while the monster lives
// also changes the ratio its bar shows.
engine::BigInteger Monster::fullBlood() const {
  if (!monsterData) return engine::BigInteger();
  static RecentProducts products;
  return products.Multiply(monsterData->Blood, bloodMul);
}

void Monster::SetPosition(engine::Vector3 position) {
  GetTransform().SetPosition(position);
  // The controller searches a cached copy of the positions; without this mark it would go on
  // testing the old place.
  MonsterController::Instance().MarkMoved();
}

void Monster::OnCreate() {
  // The hit reaction plays once; the skeleton then shows the body alone again.
  if (BossSG) {
    // The listener holds its own reference to the skeleton, not the monster, and checks it before
    // use. Track 0 is the one OnHurt plays "Hit" on.
    engine::Ref<engine::SkeletonGraphic> skeleton = BossSG;
    BossSG->onComplete.AddListener([skeleton](const std::string& animation) {
      if (skeleton && animation == "Hit") skeleton->ClearTrack(0);
    });
  }
}

void Monster::OnSpawn() {
  UpdatePoolObj::OnSpawn();
  // The counter is shared by all monsters. If this object last had id 5, its return makes that 6
  // and the next hand-out gives at least 6, so a remembered 5 no longer matches.
  spawnId_ = ++nextSpawnId_;
  // OnDead left this true on a reused object, and OnUpdate would then never move it.
  IsDead = false;
  LevelManager* level = LevelManager::Instance();
  if (level && level->monsterLayer) GetTransform().SetParent(level->monsterLayer.Get());
  if (level) {
    SetPosition(level->GetSpawnPos());
    target = level->planet;
  }
  MonsterController::Instance().Add(*this);
}

void Monster::Init(const MonsterData& data) {
  // Only the address is kept, so the row must outlive the monster's use of it.
  monsterData = &data;
  type = data.Boss ? MonsterType::Boss : MonsterType::Normal;
  speed = engine::Engine::Current().GetRandom().Range(data.SpeedMin, data.SpeedMax + 1);
  // The pooled object may have been the other kind last time, so both kinds set the image and the
  // skeleton explicitly.
  if (image) image->SetEnabled(!data.Boss);
  const engine::SpriteRef sprite = engine::Assets::Get().LoadSprite(kSpritePath + data.Image);
  if (data.Boss) {
    // Drawn behind the other monsters, straight down the centre line.
    GetTransform().SetAsFirstSibling();
    // Replaces the position OnSpawn gave it.
    if (LevelManager* level = LevelManager::Instance()) SetPosition(level->GetSpawnCenterPos());
    if (BossSG) {
      BossSG->GetObject().SetActive(true);
      if (sprite) BossSG->SetSprite(sprite);
    }
    FireGameAction(ActionEnum::ShowBossBlood, true);
    FireGameAction(ActionEnum::UpdateBossBlood, 1.0f);
    FireGameAction(ActionEnum::ShowBossComing);
    if (rectTransform && BossSG) rectTransform->SetSizeDelta(BossSG->Size());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBossComing();
    return;
  }
  if (image) image->SetNativeSize();
  if (BossSG) BossSG->GetObject().SetActive(false);
  // A missing picture keeps the previous one.
  if (sprite && image) {
    image->SetSprite(sprite);
    if (rectTransform) rectTransform->SetSizeDelta(sprite->Size());
  }
}

void Monster::OnUpdate(float delta) {
  if (IsDead) return;
  if (LifeBar* bar = lifeBar.Get()) {
    const engine::Vector3 p = Position();
    bar->GetTransform().SetPosition({p.x, p.y + kLifeBarRise, p.z});
  }
  MoveForward(delta);
}

void Monster::MoveForward(float delta) {
  if (!target) return;
  engine::Vector3 p = Position();
  // With x at 0 the direction to the steer point has no sideways part, so a boss comes straight
  // down.
  if (IsBoss() && p.x != 0.0f) p.x = 0.0f;
  // From (800, 0) the way to the steer point is (-800, -1500), length 1700, so the direction is
  // about (-0.47, -0.88).
  moveDir = (kSteerPoint - p).Normalized();
  // Speed is in world units per second: 60 over a 0.02 s frame moves 1.2 units.
  const float step = static_cast<float>(speed) * delta;
  p.x += moveDir.x * step;
  p.y += moveDir.y * step;
  SetPosition(p);
}

// Expects a living monster, as IsDead is not checked here: DamageAll skips dead ones, and
// GetHitMonster searches the active list, which OnDead takes the monster off.
void Monster::OnDamage(DamageTextType damageType, const engine::BigInteger& damage) {
  blood -= damage;
  if (PoolManager* pools = PoolManager::Instance()) {
    if (auto* text = dynamic_cast<DamageText*>(pools->Spawn(DamageText::PoolId))) {
      const engine::Vector3 p = Position();
      // Shared by all monsters, so equal damage amounts can reuse a formatted text.
      static RecentResults<engine::BigInteger, std::string> texts;
      const std::string& shown = texts.Get(damage, [&] { return ItemManager::GetSuffix(damage); });
      text->SetContent(damageType, shown, {p.x, p.y + kDamageTextRise, p.z});
    }
  }
  // Damage may exceed the HP left: 100 minus 130 leaves -30, which counts as dead just like
  // exactly 0.
  if (blood <= engine::BigInteger()) {
    OnDead();
  } else {
    OnHurt();
  }
}

void Monster::OnHurt() {
  const float ratio = Ratio(blood, fullBlood());
  if (IsBoss()) {
    FireGameAction(ActionEnum::UpdateBossBlood, ratio);
    if (BossSG) BossSG->SetAnimation(0, "Hit", false);
    return;
  }
  PoolManager* pools = PoolManager::Instance();
  // The bar is taken from the pool at the first hurt and kept for later hits, so an unhurt monster
  // has none.
  if (!lifeBar && pools) {
    if (auto* bar = dynamic_cast<LifeBar*>(pools->Spawn(LifeBar::PoolId))) {
      lifeBar = bar;
      const engine::Vector3 p = Position();
      bar->Place({p.x, p.y + kLifeBarRise, p.z});
    }
  }
  if (LifeBar* bar = lifeBar.Get()) bar->SetFill(ratio);
  // A new hit starts the reaction over.
  GetTransform().SetLocalScale(1.0f);
  hurtElapsed_ = 0.0;
  HurtAnimations().Stop(*this);
  HurtAnimations().Start(*this);
}

bool Monster::Advance(float delta) {
  hurtElapsed_ += delta;
  const HurtMotion& hurt = Hurt();
  if (const auto scale =
          engine::TweenChainValue<float>(hurt.steps, 1.0f, hurtElapsed_, hurt.end, engine::Ease::OutQuad)) {
    GetTransform().SetLocalScale(*scale);
  }
  // True while the reaction still has time to run.
  return hurtElapsed_ < hurt.end;
}

void Monster::OnDead() {
  // Position and kind are read first, while the monster is still in play; the explosion and the
  // drop both use this point.
  const engine::Vector3 p = Position();
  const bool boss = IsBoss();
  PoolManager* pools = PoolManager::Instance();
  if (pools) {
    if (auto* boom = dynamic_cast<Boom*>(pools->Spawn(Boom::PoolId))) {
      boom->Place(p);
      boom->PlayScale(boss ? kBossBoomScale : kBoomScale);
    }
  }
  SoundManager* sound = SoundManager::Instance();
  if (boss) {
    // The daily task KillBoss counts here once the daily tasks exist.
    FireGameAction(ActionEnum::ShowBossBlood, false);
    if (sound) sound->PlayBossDeath();
  } else if (sound) {
    sound->PlayExplosion();
  }
  // Set before the monster leaves the list, so updates, target search and DamageAll pass it over
  // from here on.
  IsDead = true;

  LevelManager* level = LevelManager::Instance();
  const float levelCoin = level && level->currentLevelDatas ? level->currentLevelDatas->Coin : 0.0f;
  // The UFO bonus's coin multiple joins here once the UFO exists; until then it is 1.
  const float coinMultiple = 1.0f;
  // Level coin 1.5 times monster coin 7 is 10.5, paid as 10. Without a level row or a monster row
  // the product is 0.
  const float coinValue = levelCoin * static_cast<float>(monsterData ? monsterData->Coin : 0) * coinMultiple;
  const engine::BigInteger coins = TruncatedCoins(coinValue);
  // Counted at death, whether or not a drop object can be shown.
  if (level) level->levelDropCoins += coins;

  if (boss) {
    if (BossDropReward* drop = BossDropReward::Instance()) {
      drop->GetTransform().SetPosition(p);
      drop->Drop(static_cast<int>(ItemID::Coin), coins);
    }
  } else if (pools) {
    if (auto* drop = dynamic_cast<MonsterDropReward*>(pools->Spawn(MonsterDropReward::PoolId))) {
      drop->GetTransform().SetPosition(p);
      drop->Drop(static_cast<int>(ItemID::Coin), coins, kDropSeconds);
    }
  }
  // The monster leaves the active list before the level hears of the kill, so the level finds it
  // already gone. OnDespawn keeps monsterData and type, which the level can still read.
  MonsterController::Instance().DespawnMonster(*this);
  if (level) level->MonsterShooted(*this);
}

void Monster::OnDespawn() {
  UpdatePoolObj::OnDespawn();
  ++spawnId_;
  // Keeps the reaction from scaling an object that is back in the pool.
  HurtAnimations().Stop(*this);
  if (LifeBar* bar = lifeBar.Get()) {
    if (PoolManager* pools = PoolManager::Instance()) pools->Despawn(bar);
  }
  // A kept reference would let the next spawn move and fill a bar that may by then belong to
  // another monster.
  lifeBar.Reset();
  // Covers returns that did not come through DespawnMonster; after one that did, the entry is
  // already gone and this finds nothing.
  MonsterController::Instance().Remove(*this);
  target.Reset();
  // Also hides the boss bar when a boss is removed alive, as RemoveAllMonster can do; IsBoss still
  // works because monsterData is not cleared.
  if (IsBoss()) FireGameAction(ActionEnum::ShowBossBlood, false);
}

void Monster::OnDestroy() {
  UpdatePoolObj::OnDestroy();
  // The shared player outlives the monster and must not step a destroyed one.
  HurtAnimations().Stop(*this);
  // At shutdown the controller may already be gone, so it is asked for only if it exists.
  if (MonsterController::HasInstance()) MonsterController::Instance().Remove(*this);
}
