/*
 * Registers the layout element and binds its fields to their data names; the sizes themselves are
 * read by LayoutRebuilder and `ignoreLayout` by LayoutGroup.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {

SKY_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Bind(Fields& f) {
  f.Value("ignoreLayout", ignoreLayout);
  f.Value("minWidth", minWidth);
  f.Value("minHeight", minHeight);
  f.Value("preferredWidth", preferredWidth);
  f.Value("preferredHeight", preferredHeight);
  f.Value("flexibleWidth", flexibleWidth);
  f.Value("flexibleHeight", flexibleHeight);
}

}  // namespace engine
