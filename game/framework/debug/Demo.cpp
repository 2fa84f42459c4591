/*
 * Opens the explanation dialog from the keyboard for testing, A through AutoOpenDialog and B
 * through OpenDialog. Its whole scene object is destroyed at start unless enableDebug is on.
 */
#include "game/framework/debug/Demo.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/framework/debug/DebugHelper.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/ui/ExplanationDlgState.h"

SKY_REGISTER_COMPONENT(Demo);

void Demo::OnStart() {
  // Every OnCreate, the root's DebugHelper.Init among them, has run by now.
  if (!DebugHelper::Instance().enableDebug) GetObject().GetScene().Destroy(&GetObject());
}

void Demo::Update() {
  DialogStateManager* dialogs = DialogStateManager::Instance();
  // With no dialog manager the frame's key presses are ignored.
  if (!dialogs) return;
  const engine::Input& input = engine::Engine::Current().GetInput();
  // Each press creates a new state object, so no dialog state carries over from an earlier
  // opening.
  if (input.GetKeyDown(engine::KeyCode::A)) dialogs->AutoOpenDialog(std::make_shared<ExplanationDlgState>());
  if (input.GetKeyDown(engine::KeyCode::B)) dialogs->OpenDialog(std::make_shared<ExplanationDlgState>());
}
