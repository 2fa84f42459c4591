/*
 * Binds a scene reference to the coroutine host and publishes it on start.
 */
#include "game/framework/resource/InstanceManage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

SKY_REGISTER_COMPONENT(InstanceManage);

void InstanceManage::Bind(engine::Fields& f) { f.Ref("CoroutineHelper", CoroutineHelper); }

// The leading :: names the class, which the member hides.
void InstanceManage::OnStart() { ::CoroutineHelper::SetInstance(CoroutineHelper.Get()); }
