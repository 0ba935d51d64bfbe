/*
 * Measures characters and lines from font files through FreeType, in design units divided by the
 * units per em. A Font holds an ordered list of faces and falls back along it for characters that
 * the earlier ones lack; each glyph is measured when first asked for and then remembered. Fonts
 * turns a name into a list of files and hands the same Font to everyone who asks for that name.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/log.h"

namespace engine {

// Owns the FreeType library and, through it, the faces. Not copyable, as a second destructor would
// free the same library again.
struct Font::Faces {
  Faces() { FT_Init_FreeType(&library); }
  ~Faces() { FT_Done_FreeType(library); }  // closes its faces too
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  FT_Library library = nullptr;
  std::vector<FT_Face> list;
};

Font::Font(const std::vector<std::filesystem::path>& files) : faces_(std::make_unique<Faces>()) {
  for (const auto& file : files) {
    FT_Face face = nullptr;
    // Fonts with bitmaps only are refused too: they have no units per em to divide by.
    if (FT_New_Face(faces_->library, file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
      Log::Warning("cannot read the font " + file.string());
      continue;
    }
    faces_->list.push_back(face);
    // Grows in step with the list of faces, so that Glyph::file is an index into both.
    files_.push_back(file);
  }
  // Without a readable file the ascent stays 0.9 and the line height 1.2.
  if (files_.empty()) return;
  const FT_Face first = faces_->list.front();
  ascent_ = static_cast<float>(first->ascender) / first->units_per_EM;
  // The descender is normally negative, so subtracting it adds the depth: 800 and -200 at 1000
  // units per em give 1.0.
  lineHeight_ = static_cast<float>(first->ascender - first->descender) / first->units_per_EM;
}

// Has to stand where Faces is complete, since the unique_ptr deletes it.
Font::~Font() = default;

const Font::Glyph& Font::GetGlyph(char32_t character) const {
  // References into an unordered_map survive later insertions, so a returned glyph stays valid as
  // long as the font.
  const auto [entry, added] = glyphs_.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!added || files_.empty()) return glyph;

  // When no file has it, the last one's replacement box stands in.
  const auto& faces = faces_->list;
  while (glyph.file + 1 < std::ssize(faces) && FT_Get_Char_Index(faces[glyph.file], character) == 0) ++glyph.file;
  const FT_Face face = faces[glyph.file];
  // Unscaled loading gives font units: an advance of 600 at 1000 per em becomes 0.6. On failure
  // the advance stays 0.
  if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0)
    glyph.advance = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
  return glyph;
}

std::shared_ptr<Font> Fonts::Get(const std::string& name) {
  if (const auto found = fonts_.find(name); found != fonts_.end()) return found->second;

  const std::filesystem::path root = "/usr/share/fonts", dejavu = root / "truetype/dejavu";
  const std::map<std::string, std::vector<std::filesystem::path>> installed = {
      {kDisplay, {root / "opentype/dosis/Dosis-ExtraBold.otf", dejavu / "DejaVuSans-Bold.ttf"}},
      {kSans, {dejavu / "DejaVuSans.ttf"}},
      {kMono, {dejavu / "DejaVuSansMono.ttf"}},
  };
  auto files = installed.find(name);
  if (files == installed.end()) {
    Log::Error("no font '" + name + "'");
    return nullptr;
  }
  std::vector<std::filesystem::path> list = files->second;
  // The last resort for CJK characters, where installed.
  if (const std::filesystem::path cjk = root / "truetype/wqy/wqy-microhei.ttc"; std::filesystem::exists(cjk))
    list.push_back(cjk);
  // Only known names are stored, so an unknown one is logged at each request.
  return fonts_[name] = std::make_shared<Font>(list);
}

}  // namespace engine
