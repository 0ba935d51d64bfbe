#pragma once
// Font metrics. They are the font's unhinted design values, so text measures the same at every
// screen scale, with or without a window.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Font {
 public:
  // Lengths are in em: multiply by the font size.
  struct Glyph {
    float advance = 0;
    int file = 0;  // which of Files() draws it
  };

  // A character comes from the first file that has it. Files that cannot be read are logged and skipped.
  explicit Font(const std::vector<std::filesystem::path>& files);
  ~Font();

  const std::vector<std::filesystem::path>& Files() const { return files_; }
  float Ascent() const { return ascent_; }
  float LineHeight() const { return lineHeight_; }
  const Glyph& GetGlyph(char32_t character) const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
  std::vector<std::filesystem::path> files_;
  float ascent_ = 0.9f;
  float lineHeight_ = 1.2f;
  mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

// The installed fonts by name; a service.
class Fonts {
 public:
  static constexpr const char* kDisplay = "Fonts/Display";  // rounded and heavy: the default
  static constexpr const char* kSans = "Fonts/Sans";
  static constexpr const char* kMono = "Fonts/Mono";

  // Null, and logged, for an unknown name.
  std::shared_ptr<Font> Get(const std::string& name);

 private:
  std::map<std::string, std::shared_ptr<Font>> fonts_;
};

}  // namespace engine
