/*
 * Converts the toast block to and from JSON under the same three keys.
 */
#include "game/framework/platform/Toast.h"

namespace {

// Leaves `out` untouched when the key is absent or null, so a Toast that already holds text keeps
// it.
void Read(const engine::Json& j, const char* key, std::string& out) {
  if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<std::string>();
}

}  // namespace

void to_json(engine::Json& j, const Toast& toast) {
  j = engine::Json{{"image", toast.image}, {"title", toast.title}, {"sub_title", toast.sub_title}};
}

void from_json(const engine::Json& j, Toast& toast) {
  Read(j, "image", toast.image);
  Read(j, "title", toast.title);
  Read(j, "sub_title", toast.sub_title);
}
