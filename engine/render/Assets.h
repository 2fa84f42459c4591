#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/EngineService.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// The pictures and fonts of the running engine: sprites and textures by resource path (".svg" or
// ".png"), made once and shared; fonts; and the cache of rasterised text lines, which keeps a line's
// picture while it is drawn and drops it after a while unused. Created on first use.
class Assets : public EngineService {
 public:
  static Assets& Get();

  // A sprite of the whole picture, pivot at its centre. nullptr when no file is there: logged once per
  // path ("sprite not found: ...").
  SpriteRef LoadSprite(std::string_view path);
  TextureRef LoadTexture(std::string_view path);
  // The name a view file knows a sprite or texture by: its resource path, or a name made up for one
  // made in code (so a clone of a view still shows it).
  std::string NameOf(const SpriteRef& sprite);
  std::string NameOf(const TextureRef& texture);

  FontLibrary& Fonts() { return fonts_; }
  // The rasterised picture of one line of text in `font` (white, tinted when drawn).
  TextureRef TextLine(Font& font, std::string_view text);
  size_t CachedTextLines() const { return lines_.size(); }
  // How many lines were rasterised so far.
  uint64_t TextRasterizations() const { return rasterizations_; }

  // End of the frame: forget text lines not drawn for a while.
  void Render() override;

 private:
  TextureRef LoadPicture(std::string_view path);

  std::unordered_map<std::string, TextureRef> textures_;
  std::unordered_map<std::string, SpriteRef> sprites_;
  std::unordered_set<std::string> reportedMissing_;
  std::unordered_map<std::string, std::weak_ptr<const Sprite>> madeSprites_;
  std::unordered_map<std::string, std::weak_ptr<Texture>> madeTextures_;
  std::unordered_map<const void*, std::string> madeNames_;
  uint64_t nextMade_ = 1;
  FontLibrary fonts_;
  struct Line {
    TextureRef texture;
    int64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Line> lines_;
  int64_t frame_ = 0;
  uint64_t rasterizations_ = 0;
};

}  // namespace engine
