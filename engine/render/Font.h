#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// One font face at one pixel size (SDL2_ttf). Advances are cached per character, so laying text out
// never rasterises anything.
class Font {
 public:
  Font(void* ttf, std::string file, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int PixelSize() const { return size_; }
  const std::string& File() const { return file_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }  // negative
  int LineHeight() const { return lineSkip_; }
  float Advance(char32_t ch);
  // White text with its alpha, `Height()` pixels tall; nullptr for empty text.
  TextureRef Rasterize(std::string_view utf8);

 private:
  void* ttf_;
  std::string file_;
  int size_;
  int ascent_ = 0;
  int descent_ = 0;
  int lineSkip_ = 0;
  std::unordered_map<char32_t, float> advances_;
};

// The fonts in use, by face and size. The default face comes from SKYHULL_FONT (a file), else from
// fontconfig: "WenQuanYi Micro Hei", then "Noto Sans CJK SC", then any face covering Chinese.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // `face`: "" for the default, a font file's resource path ("Fonts/Title.ttf"), a file path, or a
  // fontconfig family name. nullptr when no font can be had (logged once per face).
  Font* Get(std::string_view face, int pixelSize);
  // Replaces the default face's file (settings, tests).
  void SetDefaultFile(std::string file);
  const std::string& DefaultFile();

  // A font file for a fontconfig family (empty when fontconfig has no close match for Chinese).
  static std::string FindFamily(const std::string& family);

 private:
  std::string ResolveFace(std::string_view face);

  bool started_ = false;
  std::string defaultFile_;
  bool defaultResolved_ = false;
  std::unordered_map<std::string, std::string> faceFiles_;
  std::unordered_map<std::string, std::unique_ptr<Font>> fonts_;  // "file#size"
  std::vector<std::string> reported_;
};

// Decodes one UTF-8 character at `i`, advancing `i`; invalid bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace engine
