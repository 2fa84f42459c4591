/*
 * Finds font files, opens them at the sizes asked for, and measures and rasterises text with
 * SDL2_ttf; two helpers convert between UTF-8 and code points. FontLibrary::Get turns a face into
 * a file, then looks for an open Font under that file and size before opening one. The library
 * owns its fonts and hands out plain pointers, valid until it is destroyed. Family lookups are
 * shared by the whole process behind a mutex; the other caches belong to one library or font.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Needs i < s.size(). The lead byte gives the length and the top bits, and each following byte
// adds six: E4 B8 AD gives 4, 38 and 2D, which make U+4E2D. `i` moves on by at least one byte on
// every path, so a loop over the text ends.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  int extra = 0;
  char32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // Cut off by the end of the text: the rest is consumed as one bad character.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    i = s.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    // Stops at the offending byte without consuming it, so E4 41 42 reads as U+FFFD, then 'A',
    // then 'B'.
    if ((n & 0xC0) != 0x80) {
      i += static_cast<size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (n & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

// Picks the form by size: 7 bits fit one byte, 11 two, 16 three, the rest take four; U+4E2D
// becomes E4 B8 AD.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Takes ownership of `ttf`, which must be an open TTF_Font; the destructor closes it.
Font::Font(void* ttf, std::string file, int pixelSize) : ttf_(ttf), file_(std::move(file)), size_(pixelSize) {
  auto* f = static_cast<TTF_Font*>(ttf_);
  ascent_ = TTF_FontAscent(f);
  descent_ = TTF_FontDescent(f);
  lineSkip_ = TTF_FontLineSkip(f);
}

Font::~Font() { TTF_CloseFont(static_cast<TTF_Font*>(ttf_)); }

float Font::Advance(char32_t ch) {
  auto it = advances_.find(ch);
  if (it != advances_.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  float value = 0.0f;
  if (TTF_GlyphMetrics32(static_cast<TTF_Font*>(ttf_), static_cast<Uint32>(ch), &minx, &maxx, &miny, &maxy, &advance) ==
      0) {
    value = static_cast<float>(advance);
  }
  // A character whose metrics fail is stored as 0, so it is asked for only once.
  advances_.emplace(ch, value);
  return value;
}

TextureRef Font::Rasterize(std::string_view utf8) {
  if (utf8.empty()) return nullptr;
  const std::string text(utf8);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(ttf_), text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  // Row by row, because the surface's pitch may be wider than the w * 4 bytes of a packed row.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4);
  }
  const int w = rgba->w;
  const int h = rgba->h;
  SDL_FreeSurface(rgba);
  return Texture::FromPixels(w, h, std::move(pixels));
}

FontLibrary::FontLibrary() {
  // SDL2_ttf counts its users: every library (one per engine) starts and stops it once.
  started_ = TTF_Init() == 0;
  if (!started_) Log::Errorf("font engine failed to start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must close while SDL2_ttf still runs; left to the member's own destruction they would
  // close after TTF_Quit.
  fonts_.clear();
  if (started_) TTF_Quit();
}

std::string FontLibrary::FindFamily(const std::string& family) {
  // Fonts do not come and go while the game runs: each family is looked up once per process.
  static std::mutex mutex;
  static std::map<std::string, std::string> found;
  std::lock_guard lock(mutex);
  if (auto it = found.find(family); it != found.end()) return it->second;
  std::string result;
  static const bool ready = [] {
    if (!FcInit()) return false;
    // fontconfig keeps its configuration until told to let go.
    std::atexit([] { FcFini(); });
    return true;
  }();
  if (!ready) return result;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pattern) return result;
  // Makes the language part of the request, so that the match leans towards faces that pass the
  // test below.
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult fcResult = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &fcResult)) {
    FcChar8* file = nullptr;
    FcLangSet* langs = nullptr;
    const bool hasFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
    // fontconfig always answers something; only a face that really covers Chinese will do.
    const bool coversChinese =
        FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang;
    // Copied here because the string belongs to `match` and goes with it.
    if (hasFile && coversChinese) result = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  found[family] = result;
  return result;
}

// Marks the default as resolved, so neither SKYHULL_FONT nor fontconfig is asked afterwards, not
// even for an empty file.
void FontLibrary::SetDefaultFile(std::string file) {
  defaultFile_ = std::move(file);
  defaultResolved_ = true;
}

const std::string& FontLibrary::DefaultFile() {
  if (!defaultResolved_) {
    defaultResolved_ = true;
    if (const char* env = std::getenv("SKYHULL_FONT"); env && *env) {
      defaultFile_ = env;
    } else {
      for (const char* family : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", ":lang=zh-cn"}) {
        defaultFile_ = FindFamily(family);
        if (!defaultFile_.empty()) break;
      }
    }
  }
  return defaultFile_;
}

// Tries the engine's resources, then the key as a file path, then fontconfig, and remembers the
// answer per face, even an empty one. The default face stays out of this cache, so SetDefaultFile
// takes effect on the next Get.
std::string FontLibrary::ResolveFace(std::string_view face) {
  if (face.empty()) return DefaultFile();
  const std::string key(face);
  if (auto it = faceFiles_.find(key); it != faceFiles_.end()) return it->second;
  std::string file;
  if (Engine* engine = Engine::TryCurrent(); engine && Resources::IsSafePath(key)) {
    if (auto path = engine->GetResources().Resolve(key, {".ttf", ".otf", ".ttc"}, false)) file = path->string();
  }
  std::error_code ec;
  if (file.empty() && std::filesystem::is_regular_file(key, ec)) file = key;
  if (file.empty()) file = FindFamily(key);
  faceFiles_[key] = file;
  return file;
}

Font* FontLibrary::Get(std::string_view face, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  const std::string file = ResolveFace(face);
  auto report = [&](const std::string& line) {
    const std::string key(face);
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    Log::Error(line);
  };
  if (file.empty()) {
    report(face.empty() ? "no font for texts: install fonts-wqy-microhei (or a Noto Sans CJK SC font), or set "
                          "SKYHULL_FONT to a font file"
                        : fmt::format("font \"{}\" not found; texts using it are not drawn", face));
    return nullptr;
  }
  // Keyed by file and clamped size: two faces that resolve to one file share a Font, and sizes 600
  // and 900 both mean 512.
  const std::string key = file + "#" + std::to_string(pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  // A failed open is not cached, so the next Get tries again, though the message comes once per
  // face.
  TTF_Font* ttf = started_ ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
  if (!ttf) {
    report(fmt::format("font file \"{}\" cannot be opened: {}", file, TTF_GetError()));
    return nullptr;
  }
  auto font = std::make_unique<Font>(ttf, file, pixelSize);
  Font* raw = font.get();
  fonts_.emplace(key, std::move(font));
  return raw;
}

}  // namespace engine
