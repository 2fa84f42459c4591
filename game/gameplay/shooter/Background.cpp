/*
 * Sends one stone when the backdrop starts and further ones on a repeating timer. For each,
 * SendPlanet builds the view, picks a start height, and gives the Planet its type, alpha and
 * target.
 */
#include "game/gameplay/shooter/Background.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/shooter/Planet.h"

SKY_REGISTER_COMPONENT(Background);

namespace {

constexpr float kStoneAlphaMin = 0.45f;
constexpr float kStoneAlphaMax = 0.9f;
// The start point's height spreads stones over this band.
constexpr float kStartSpread = 260.0f;

}  // namespace

void Background::Bind(engine::Fields& f) {
  f.Value("planetTemplate", planetTemplate);
  f.Ref("PlanetStartRT", PlanetStartRT);
  f.Ref("PlanetEndRT", PlanetEndRT);
  f.Value("planetInterval", planetInterval);
}

void Background::OnEnable() {
  if (!ImgBg) ImgBg = GetComponent<engine::Image>();
}

void Background::OnStart() {
  SendPlanet();
  // The repeat waits a full interval before its first call, hence the direct call above: with 9
  // seconds, stones leave at 0, 9 and 18. An interval of zero or less leaves just the first stone.
  if (planetInterval > 0.0f) InvokeRepeating("SendPlanet", planetInterval, planetInterval, [this] { SendPlanet(); });
}

void Background::SendPlanet() {
  // Checked before anything is built, so a missing template or end point creates no object.
  if (planetTemplate.empty() || !PlanetStartRT || !PlanetEndRT) return;
  engine::SceneObject* object = GetObject().GetScene().Instantiate(planetTemplate, &GetTransform());
  Planet* planet = object ? object->GetComponent<Planet>() : nullptr;
  if (!planet) return;
  engine::Random& random = engine::Engine::Current().GetRandom();
  const engine::Vector3 start = PlanetStartRT->Position();
  // Only the height varies: a start point at y 100 gives stones between -160 and 360.
  object->GetTransform().SetPosition({start.x, start.y + random.Range(-kStartSpread, kStartSpread), start.z});
  planet->SetType(random.Range(0, 101), random.Range(kStoneAlphaMin, kStoneAlphaMax));
  const engine::Vector3 end = PlanetEndRT->Position();
  planet->SetTargetPosition(end.x, end.y);
}
