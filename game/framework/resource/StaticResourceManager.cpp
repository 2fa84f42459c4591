/*
 * Registers the component and binds its material to the "uiGrayMaterial" scene field.
 */
#include "game/framework/resource/StaticResourceManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

SKY_REGISTER_COMPONENT(StaticResourceManager);

void StaticResourceManager::Bind(engine::Fields& f) { f.Value("uiGrayMaterial", uiGrayMaterial); }
