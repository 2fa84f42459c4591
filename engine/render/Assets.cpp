/*
 * Shares pictures by path, names pictures that came from no path, and caches rasterised text
 * lines. A sprite is built on the texture cache, so a sprite and a texture of one path share one
 * decoded picture. Pictures loaded from files are held strongly, while those named by NameOf are
 * held weakly and can die. Render advances the frame counter that ages text lines, so it has to
 * run once per frame.
 */
#include "engine/render/Assets.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int64_t kLineKeepFrames = 120;
}  // namespace

Assets& Assets::Get() {
  Engine& engine = Engine::Current();
  if (auto* assets = engine.GetService<Assets>()) return *assets;
  return *engine.AddService(std::make_unique<Assets>());
}

TextureRef Assets::LoadPicture(std::string_view path) {
  const std::string key(path);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  // A '$' marks a name handed out by NameOf: it is looked up among the made pictures, never on
  // disk, and gives nullptr without a log line once the picture is gone.
  if (!key.empty() && key.front() == '$') {
    if (auto it = madeTextures_.find(key); it != madeTextures_.end()) return it->second.lock();
    return nullptr;
  }
  Resources& resources = Engine::Current().GetResources();
  std::optional<std::vector<uint8_t>> bytes;
  if (resources.Exists(key, {".svg", ".png"})) bytes = resources.LoadBytes(key, {".svg", ".png"});
  if (!bytes) {
    // A failure is not cached, only its message: the next call looks for the file again.
    if (reportedMissing_.insert(key).second) Log::Errorf("sprite not found: \"{}\"", key);
    return nullptr;
  }
  std::string error;
  TextureRef texture = Texture::Decode(*bytes, key, error);
  if (!texture) {
    if (reportedMissing_.insert(key).second) Log::Errorf("sprite \"{}\" is not a picture: {}", key, error);
    return nullptr;
  }
  textures_.emplace(key, texture);
  return texture;
}

SpriteRef Assets::LoadSprite(std::string_view path) {
  const std::string key(path);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  if (!key.empty() && key.front() == '$') {
    if (auto it = madeSprites_.find(key); it != madeSprites_.end()) return it->second.lock();
    return nullptr;
  }
  TextureRef texture = LoadPicture(key);
  if (!texture) return nullptr;
  SpriteRef sprite = Sprite::Create(texture, {0.5f, 0.5f}, key);
  sprites_.emplace(key, sprite);
  return sprite;
}

TextureRef Assets::LoadTexture(std::string_view path) { return LoadPicture(path); }

std::string Assets::NameOf(const SpriteRef& sprite) {
  if (!sprite) return {};
  if (!sprite->Name().empty()) return sprite->Name();
  // Addresses are reused once a sprite dies: trust a name only while it still names this sprite.
  if (auto it = madeNames_.find(sprite.get()); it != madeNames_.end() && madeSprites_[it->second].lock() == sprite) {
    return it->second;
  }
  // One counter serves sprites and textures, so "$sprite/1" may be followed by "$texture/2".
  std::string name = "$sprite/" + std::to_string(nextMade_++);
  madeSprites_[name] = sprite;
  madeNames_[sprite.get()] = name;
  return name;
}

std::string Assets::NameOf(const TextureRef& texture) {
  if (!texture) return {};
  // The name counts as a path only when the cache holds this very texture under it.
  if (auto it = textures_.find(texture->Name()); it != textures_.end() && it->second == texture) return texture->Name();
  if (auto it = madeNames_.find(texture.get()); it != madeNames_.end() && madeTextures_[it->second].lock() == texture) {
    return it->second;
  }
  std::string name = "$texture/" + std::to_string(nextMade_++);
  madeTextures_[name] = texture;
  madeNames_[texture.get()] = name;
  return name;
}

TextureRef Assets::TextLine(Font& font, std::string_view text) {
  std::string key = font.File();
  key += '#';
  key += std::to_string(font.PixelSize());
  key += '|';
  key += text;
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    ++rasterizations_;
    it = lines_.emplace(std::move(key), Line{font.Rasterize(text), frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void Assets::Render() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // The sweep runs every 60 frames, so a line goes 121 to 180 frames after its last use: last used
  // at 60, it survives 180 (120 is not more than 120) and goes at 240.
  std::erase_if(lines_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kLineKeepFrames; });
  // Names of pictures made in code are forgotten with the pictures.
  const auto gone = [&](const auto& entry) {
    if (!entry.second.expired()) return false;
    // Matched by name, not by address: the address may already belong to a newer picture with its
    // own name.
    std::erase_if(madeNames_, [&](const auto& n) { return n.second == entry.first; });
    return true;
  };
  std::erase_if(madeSprites_, gone);
  std::erase_if(madeTextures_, gone);
}

}  // namespace engine
