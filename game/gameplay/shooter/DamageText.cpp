#include "game/gameplay/shooter/DamageText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/shooter/LevelManager.h"

SKY_REGISTER_COMPONENT(DamageText);

void DamageText::Bind(engine::Fields& f) {
  BasePoolObject::Bind(f);
  f.Ref("text", text);
  f.Value("fonts", fonts);
  f.Value("fontType", fontType);
}

void DamageText::SetContent(DamageTextType type, std::string content, engine::Vector3 position) {
  engine::Transform& t = GetTransform();
  LevelManager::PutOnLayer(t, LevelManager::Layer::Effects);
  t.SetPosition(position);
  animation_.Kill();
  if (engine::Text* label = text.Get()) {
    label->SetColor(engine::Color::White());
    const auto font = static_cast<size_t>(type);
    if (font < fonts.size()) label->SetFont(fonts[font]);
    label->SetText(std::move(content));
  }

  const engine::Vector3 at = t.LocalPosition();
  engine::Ref<DamageText> self(this);
  engine::Sequence sequence = engine::Tweens::NewSequence(t);
  if (type == DamageTextType::Cannon) {
    engine::Random& random = engine::Engine::Current().GetRandom();
    const bool left = random.Range(0, 2) == 1;
    const int rise = random.Range(20, 150);
    const float side = left ? -1.0f : 1.0f;
    t.SetLocalScale(0.8f);
    sequence.Append(engine::Tweens::LocalMove(t, {at.x + side * 30.0f, at.y + static_cast<float>(rise), at.z}, 0.3f))
        .Join(engine::Tweens::Scale(t, 1.3f, 0.3f))
        .AppendInterval(0.1f)
        .Append(engine::Tweens::Scale(t, 1.2f, 0.3f))
        .Join(engine::Tweens::LocalMove(t, {at.x + side * 60.0f, at.y, at.z}, 0.3f));
    if (text) sequence.Join(engine::UiTweens::Fade(*text, 0.0f, 0.3f));
  } else {
    t.SetLocalScale(1.0f);
    sequence.Append(engine::Tweens::Scale(t, 1.8f, 0.1f))
        .Append(engine::Tweens::Scale(t, 1.5f, 0.15f))
        .Append(engine::Tweens::Scale(t, 1.7f, 0.05f))
        .Append(engine::Tweens::Scale(t, 1.6f, 0.05f))
        .AppendInterval(0.1f)
        .Append(engine::Tweens::LocalMove(t, {at.x, at.y + 80.0f, at.z}, 0.2f));
    if (text) sequence.Join(engine::UiTweens::Fade(*text, 0.0f, 0.2f));
  }
  animation_ = sequence;
  sequence.AppendCallback([self] {
    if (!self || !self->IsSpawned()) return;
    if (PoolManager* pools = PoolManager::Instance()) pools->Despawn(self.Get());
  });
}

void DamageText::OnDespawn() { animation_.Kill(); }
