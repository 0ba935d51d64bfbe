#pragma once
// A text label: centred, on one line per "\n" and not a touch target unless told otherwise.
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, float fontSize = 28);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const Font& GetFont() const;
  // Null: the default font.
  void SetFont(std::shared_ptr<Font> font);
  float FontSize() const { return settings_.fontSize; }
  void SetFontSize(float size) { settings_.fontSize = size; }
  Alignment GetAlignment() const { return settings_.alignment; }
  void SetAlignment(Alignment alignment) { settings_.alignment = alignment; }
  // Breaks lines at the rectangle's width.
  void SetWrap(bool on) { settings_.wrap = on; }
  void SetLineSpacing(float factor) { settings_.lineSpacing = factor; }
  // Shrinks a text that is too large for the rectangle, down to this size (0: never).
  void SetBestFit(float minFontSize) { settings_.minFontSize = minFontSize; }

  // At the full font size: the width without wrapping, and the height at the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  const TextLayout& Layout() const;

  void PopulateMesh(UiMesh& mesh) override;
  bool PopulateOutline(UiMesh& mesh, float width, Color color) override;
  std::shared_ptr<Texture> MainTexture() const override;

 private:
  void AddGlyphs(UiMesh& mesh, float outline, Color color) const;

  std::string text_;
  TextSettings settings_;
  mutable std::shared_ptr<Font> font_;

  struct Cache {
    TextSettings settings;
    Rect box;
    TextLayout layout;
  };
  mutable std::optional<Cache> cache_;
};

}  // namespace engine
