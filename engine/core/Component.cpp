/*
 * Takes a component's name from its owning object, which must be set first.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace engine {

const std::string& Component::Name() const { return object_->Name(); }

void Component::Bind(Fields& fields) { (void)fields; }

}  // namespace engine
