#include "layout/layout_check.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_items.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scene_link.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui_system.h"
#include "shell/kit/sprites.h"
#include "shell/widgets/badge_parts.h"
#include "shell/widgets/m_button.h"

namespace layout {
namespace {

using engine::Rect;
using engine::SceneObject;

// Canvas units that a rectangle may stick out, or two may share, before it counts.
constexpr float kTolerance = 1;
// Less opaque pictures tint what lies below them rather than hide it.
constexpr float kOpaque = 0.5f;
// The screen height that canvases in the 3D scene are drawn for.
constexpr float kWorldCanvasReferenceHeight = 1280;
// As good as invisible.
constexpr float kClear = 0.01f;
// The share of a round picture's radius that the sides of a text on it keep clear of its edge; its corners may
// come nearer.
constexpr float kRoundMargin = 0.15f;

struct Drawn {
  const SceneObject* node;
  engine::Graphic* graphic;
  engine::Text* text;        // when the graphic is a text
  Rect bounds;               // on the screen: where its mesh lies, or a text's lines
  std::optional<Rect> clip;  // on the screen
  bool opaque;               // something of it is drawn, wherever it lies
  bool shown;                // opaque and not clipped away
  Rect Visible() const { return clip ? bounds.Intersection(*clip) : bounds; }
};

struct Widget {
  const SceneObject* node;
  Rect bounds;        // clipped by the masks above it
  std::size_t order;  // of its first drawn part
};

bool Within(const SceneObject& node, const SceneObject& ancestor) {
  return &node == &ancestor || node.IsChildOf(&ancestor);
}

bool Inside(const Rect& inner, const Rect& outer, float tolerance) {
  return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance && inner.XMax() <= outer.XMax() + tolerance &&
         inner.YMax() <= outer.YMax() + tolerance;
}

bool Overlap(const Rect& a, const Rect& b, float tolerance) {
  const Rect shared = a.Intersection(b);
  return shared.width > tolerance && shared.height > tolerance;
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \n") == std::string::npos; }

// Where the laid-out lines lie in the text's own space: from the first to the last drawn character of each
// line, and the letters' height without the blank space above and below them.
Rect LinesOf(const engine::Text& text) {
  const engine::TextLayout& layout = text.Layout();
  const Rect box = text.RT().GetRect();
  float left = 1e9f, right = -1e9f;
  for (const auto& [character, pen, advance] : layout.characters) {
    if (character <= U' ') continue;
    left = std::min(left, pen.x);
    right = std::max(right, pen.x + advance);
  }
  if (left > right) left = right = box.Center().x;
  const float blank = (text.GetFont().LineHeight() - 1) * layout.fontSize;
  const float align = engine::AlignmentPoint(text.GetAlignment()).y;
  const float bottom = box.y + (box.height - layout.size.y) * align + blank / 2;
  return {left, bottom, right - left, std::max(0.f, layout.size.y - blank)};
}

bool IsLetter(char32_t c) {
  const bool cjk = (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
                   (c >= 0xFF00 && c <= 0xFFEF);
  return c > U' ' && !cjk;
}

// A word was broken where it met the box's edge.
bool SplitsWord(const engine::TextLayout& layout) {
  const auto& characters = layout.characters;
  for (std::size_t i = 1; i < characters.size(); ++i)
    if (characters[i].pen.y != characters[i - 1].pen.y && IsLetter(characters[i - 1].character) &&
        IsLetter(characters[i].character))
      return true;
  return false;
}

bool IsEditedText(const engine::Text& text) {
  for (const SceneObject* node = text.Object().Parent(); node; node = node->Parent())
    if (const auto* field = node->GetComponent<engine::InputField>()) return field->TextComponent() == &text;
  return false;
}

bool IsWidget(const SceneObject& node) {
  for (const auto& component : node.Components()) {
    if (component->Destroyed() || !component->Enabled()) continue;
    if (dynamic_cast<const engine::Selectable*>(component.get()) ||
        dynamic_cast<const shell::MButton*>(component.get()))
      return true;
  }
  return false;
}

const SceneObject* NearestMask(const SceneObject& node, const SceneObject& root) {
  for (const SceneObject* o = &node; o; o = o->Parent()) {
    const auto* mask = o->GetComponent<engine::RectMask>();
    if (mask && mask->Enabled()) return o;
    if (o == &root) break;
  }
  return nullptr;
}

engine::Canvas* RootCanvasOf(const SceneObject& node) {
  engine::Canvas* canvas = node.GetComponentInParent<engine::Canvas>();
  while (canvas && !canvas->IsRootCanvas()) canvas = canvas->Object().Parent()->GetComponentInParent<engine::Canvas>();
  return canvas;
}

class Checker {
 public:
  Checker(const SceneObject& root, std::string templatePath) : root_(root), path_(std::move(templatePath)) {}

  std::vector<Finding> Run() {
    if (!Start()) return {};
    CollectOverlays(*RootCanvasOf(root_));
    CheckTexts();
    CheckWidgets();
    CheckLists();
    CheckBadges();
    CheckPanels();
    CheckCoveredTexts();
    CheckRoundPictures();
    CheckOverlays();
    CheckTextsOverTexts();
    CheckRowParts();
    CheckBadgeHolders();
    CheckReadableSizes();
    return std::move(findings_);
  }

  std::vector<const SceneObject*> Shown() {
    std::vector<const SceneObject*> shown;
    if (Start())
      for (const Drawn& d : drawn_)
        if (d.shown && Overlap(d.Visible(), screen_, 0)) shown.push_back(d.node);
    return shown;
  }

 private:
  bool Start() {
    engine::Canvas* canvas = RootCanvasOf(root_);
    if (!canvas || !root_.ActiveInTree()) return false;
    scale_ = canvas->Object().GetTransform().LocalScale().x;
    screen_ = Rect::FromCorners({0, 0}, engine::UiScreenSize());
    if (canvas->WorldSpace()) {
      // Seen through the level's camera, at the scale the canvas draws at (see canvas_items.cpp).
      camera_ = engine::SceneToScreenMatrix();
      if (!camera_) return false;
      scale_ = screen_.height / kWorldCanvasReferenceHeight;
    }
    Collect(*canvas);
    return true;
  }

  void Collect(engine::Canvas& canvas) {
    for (const engine::CanvasItem& item : engine::CollectCanvasItems({&canvas}))
      if (item.graphic && Within(item.graphic->Object(), root_)) drawn_.push_back(MakeDrawn(item));
  }

  // What the root canvases sorted above the screen's own draw over it.
  void CollectOverlays(const engine::Canvas& canvas) {
    auto* ui = engine::FindService<engine::UiSystem>();
    if (!ui) return;
    for (const engine::CanvasItem& item : ui->Items()) {
      if (!item.graphic) continue;
      const engine::Canvas* root = RootCanvasOf(item.graphic->Object());
      if (!root || root->SortingOrder() <= canvas.SortingOrder()) continue;
      const Drawn drawn = MakeDrawn(item);
      if (drawn.shown && (drawn.text || drawn.graphic->Alpha() >= kOpaque)) overlays_.push_back(drawn);
    }
  }

  // Where a point of the node's own space lies on the screen; for a canvas in the 3D scene, through its camera.
  glm::vec2 OnScreen(const SceneObject& node, glm::vec2 local) const {
    if (!camera_) return glm::vec2(node.GetTransform().TransformPoint({local, 0.f}));
    const glm::vec4 p = *camera_ * node.GetTransform().WorldMatrix() * glm::vec4(local, 0, 1);
    return glm::vec2(p) / p.w;
  }

  Rect OnScreen(const SceneObject& node, const Rect& local) const {
    glm::vec2 min(1e9f), max(-1e9f);
    for (const glm::vec2 corner :
         {local.Min(), local.Max(), glm::vec2(local.x, local.YMax()), glm::vec2(local.XMax(), local.y)}) {
      const glm::vec2 p = OnScreen(node, corner);
      min = glm::min(min, p);
      max = glm::max(max, p);
    }
    return Rect::FromCorners(min, max);
  }

  Rect BoundsOf(const SceneObject& node) const { return OnScreen(node, node.Rect()->GetRect()); }

  Drawn MakeDrawn(const engine::CanvasItem& item) const {
    const SceneObject& node = item.graphic->Object();
    auto* text = dynamic_cast<engine::Text*>(item.graphic);
    Drawn drawn{&node, item.graphic, text, {}, item.state.clip, false, false};
    if (text) {
      drawn.bounds = OnScreen(node, LinesOf(*text));
      drawn.opaque = item.state.alpha * text->Alpha() > kClear && !IsBlank(text->GetText());
    } else {
      drawn.opaque = DrawnBounds(*item.graphic, item.state, drawn.bounds);
    }
    drawn.shown = drawn.opaque && !drawn.Visible().Empty();
    return drawn;
  }

  // Where the graphic's mesh lies on the screen, as the canvas draws it; false when nothing of it shows.
  static bool DrawnBounds(engine::Graphic& graphic, const engine::CanvasState& state, Rect& bounds) {
    engine::UiMesh mesh;
    graphic.BuildMesh(mesh);
    glm::vec2 min(1e9f), max(-1e9f);
    for (const engine::UiVertex& vertex : mesh.vertices) {
      if (vertex.color.a * state.alpha <= kClear) continue;
      const glm::vec4 p = state.toScreen * glm::vec4(vertex.position, 0, 1);
      min = glm::min(min, glm::vec2(p) / p.w);
      max = glm::max(max, glm::vec2(p) / p.w);
    }
    if (min.x > max.x) return false;
    bounds = Rect::FromCorners(min, max);
    return true;
  }

  void CheckTexts() {
    for (const Drawn& d : drawn_) {
      if (!d.text || !d.shown || IsEditedText(*d.text)) continue;
      const Rect box = d.text->RT().GetRect();
      const Rect lines = LinesOf(*d.text);
      if (!Inside(lines, box, kTolerance) || SplitsWord(d.text->Layout())) {
        Add(Kind::TextOutsideBox, *d.node, nullptr, BoundsOf(*d.node), d.bounds);
      } else if (const SceneObject* mask = NearestMask(*d.node, root_); mask && IsCut(*d.node, d.bounds, *mask)) {
        Add(Kind::TextCut, *d.node, mask, d.bounds, BoundsOf(*mask));
      }
      if (!Inside(d.Visible(), screen_, kTolerance * scale_))
        Add(Kind::OutsideScreen, *d.node, nullptr, d.Visible(), screen_);
    }
  }

  // A mask shows the lines partly; one that hides all of them keeps them out of sight. A list cuts the texts of a
  // row that it has scrolled partly out of view, and shows them whole once the row is in view.
  bool IsCut(const SceneObject& text, const Rect& lines, const SceneObject& mask) const {
    const Rect window = BoundsOf(mask);
    if (const auto* scroll = mask.GetComponent<engine::ScrollRect>()) {
      const SceneObject* row = RowOf(text, *scroll);
      if (!row || !row->Rect() || !Inside(BoundsOf(*row), window, kTolerance * scale_)) return false;
    }
    return Overlap(lines, window, 0) && !Inside(lines, window, kTolerance * scale_);
  }

  // The child of the list's content that holds the node.
  static const SceneObject* RowOf(const SceneObject& node, const engine::ScrollRect& scroll) {
    const SceneObject* content = scroll.Content() ? &scroll.Content()->Object() : nullptr;
    for (const SceneObject* o = &node; o && content; o = o->Parent())
      if (o->Parent() == content) return o;
    return nullptr;
  }

  void CheckWidgets() {
    std::vector<Widget>& widgets = widgets_;
    CollectWidgets(root_, widgets);
    std::ranges::sort(widgets, {}, &Widget::order);
    const float tolerance = kTolerance * scale_;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
      const Widget& top = widgets[i];
      if (!Inside(top.bounds, screen_, tolerance)) Add(Kind::OutsideScreen, *top.node, nullptr, top.bounds, screen_);
      for (std::size_t j = 0; j < i; ++j) {
        const Widget& below = widgets[j];
        if (Within(*top.node, *below.node) || Within(*below.node, *top.node)) continue;
        if (Overlap(top.bounds, below.bounds, tolerance))
          Add(Kind::WidgetOverWidget, *top.node, below.node, top.bounds, below.bounds);
      }
      for (const Drawn& d : drawn_) {
        if (!d.text || !d.shown || Within(*d.node, *top.node) || Within(*top.node, *d.node)) continue;
        const bool ownedByWidget =
            std::ranges::any_of(widgets, [&](const Widget& w) { return Within(*d.node, *w.node); });
        if (!ownedByWidget && Overlap(top.bounds, d.Visible(), tolerance)) {
          Add(Kind::WidgetOverText, *top.node, d.node, top.bounds, d.Visible());
          widgetsOverTexts_.emplace_back(top.node, d.node);
        }
      }
    }
  }

  void CollectWidgets(const SceneObject& node, std::vector<Widget>& widgets) const {
    if (!node.ActiveSelf()) return;
    if (IsWidget(node)) {
      std::optional<std::size_t> first;
      std::optional<Rect> clip;
      for (std::size_t k = 0; k < drawn_.size(); ++k) {
        if (!Within(*drawn_[k].node, node)) continue;
        if (!first) {
          first = k;
          clip = drawn_[k].clip;
        }
        if (drawn_[k].shown) {
          const Rect bounds = BoundsOf(node);
          const Rect visible = clip ? bounds.Intersection(*clip) : bounds;
          if (!visible.Empty()) widgets.push_back({&node, visible, *first});
          break;
        }
      }
    }
    for (const auto& child : node.Children()) CollectWidgets(*child, widgets);
  }

  void CheckLists() { VisitLists(root_); }

  void VisitLists(const SceneObject& node) {
    if (!node.ActiveSelf()) return;
    const auto* scroll = node.GetComponent<engine::ScrollRect>();
    if (scroll && scroll->Enabled() && scroll->Content()) CheckRows(*scroll);
    for (const auto& child : node.Children()) VisitLists(*child);
  }

  void CheckRows(const engine::ScrollRect& scroll) {
    const Rect viewport = BoundsOf(scroll.Viewport().Object());
    const Rect reach = Union(viewport, BoundsOf(scroll.Content()->Object()));
    const SceneObject& content = scroll.Content()->Object();
    for (const auto& row : content.Children()) {
      if (!row->ActiveSelf() || !row->Rect() || !Shows(*row)) continue;
      const Rect bounds = BoundsOf(*row);
      const Rect allowed = Rect::FromCorners(
          {scroll.horizontal ? reach.x : viewport.x, scroll.vertical ? reach.y : viewport.y},
          {scroll.horizontal ? reach.XMax() : viewport.XMax(), scroll.vertical ? reach.YMax() : viewport.YMax()});
      if (!Inside(bounds, allowed, kTolerance * scale_))
        Add(Kind::RowOutsideList, *row, &scroll.Viewport().Object(), bounds, viewport);
    }
  }

  // Something opaque is drawn in it, wherever it lies.
  bool Shows(const SceneObject& node) const {
    return std::ranges::any_of(drawn_, [&](const Drawn& d) { return d.opaque && Within(*d.node, node); });
  }

  void CheckBadges() {
    for (const Drawn& d : drawn_) {
      if (d.text || !d.shown) continue;
      const auto* badge = d.node->GetComponent<shell::BadgeParts>();
      if (badge && badge->Content() && !badge->Content()->ActiveInTree())
        Add(Kind::BadgeWithoutContent, *d.node, badge->Content(), d.Visible(),
            BoundsOf(*badge->Content()));
    }
  }

  // What each drawn part stands on: the nearest panel above it, unless a list lies between them.
  void CheckPanels() {
    for (const Drawn& d : drawn_) {
      if (!d.shown || (d.text && IsEditedText(*d.text))) continue;
      const Drawn* panel = PanelBelow(*d.node);
      if (!panel) continue;
      const Rect content = ContentOf(*panel);
      if (!Inside(d.bounds, content, kTolerance * scale_)) Add(Kind::OutsidePanel, *d.node, panel->node, d.bounds, content);
    }
  }

  const Drawn* PanelBelow(const SceneObject& node) const {
    for (const SceneObject* o = node.Parent(); o && Within(*o, root_); o = o->Parent()) {
      if (const auto* scroll = o->GetComponent<engine::ScrollRect>(); scroll && scroll->Enabled()) return nullptr;
      for (const Drawn& d : drawn_)
        if (d.node == o && d.shown && IsPanel(d)) return &d;
      if (o == &root_) break;
    }
    return nullptr;
  }

  // Inside the panel's rim, on the screen.
  Rect ContentOf(const Drawn& panel) const {
    const auto& image = static_cast<const engine::Image&>(*panel.graphic);
    return OnScreen(image.Object(), image.ContentRect());
  }

  static bool IsPanel(const Drawn& d) {
    const auto* image = dynamic_cast<const engine::Image*>(d.graphic);
    if (!image || !image->GetSprite() || image->Alpha() < kOpaque) return false;
    const engine::Insets border = image->GetSprite()->Border();
    return border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
  }

  // What is drawn after a shown text where its lines show, in neither's tree.
  template <class Visit>
  void ForEachOverAText(Visit visit) const {
    const float tolerance = kTolerance * scale_;
    for (std::size_t t = 0; t < drawn_.size(); ++t) {
      const Drawn& text = drawn_[t];
      if (!text.text || !text.shown) continue;
      for (std::size_t p = t + 1; p < drawn_.size(); ++p) {
        const Drawn& later = drawn_[p];
        if (!later.shown || Within(*later.node, *text.node) || Within(*text.node, *later.node)) continue;
        if (Overlap(later.Visible(), text.Visible(), tolerance)) visit(text, later);
      }
    }
  }

  // A picture drawn after a text that hides its lines, in part or whole.
  void CheckCoveredTexts() {
    ForEachOverAText([this](const Drawn& text, const Drawn& picture) {
      if (picture.text || picture.graphic->Alpha() < kOpaque) return;
      const bool reported = std::ranges::any_of(widgetsOverTexts_, [&](const auto& pair) {
        return pair.second == text.node && Within(*picture.node, *pair.first);
      });
      if (!reported) Add(Kind::TextCovered, *picture.node, text.node, picture.Visible(), text.Visible());
    });
  }

  // A text on a round picture stays clear of its edge: the corners of its lines lie inside the circle, and the
  // middles of their sides inside it less a margin.
  void CheckRoundPictures() {
    for (std::size_t t = 0; t < drawn_.size(); ++t) {
      const Drawn& text = drawn_[t];
      if (!text.text || !text.shown) continue;
      const Drawn* round = RoundBelow(t);
      if (!round) continue;
      const Rect circle = round->bounds;
      const glm::vec2 centre = circle.Center(), radii = circle.Size() / 2.f;
      const auto within = [&](glm::vec2 point, float share) {
        const glm::vec2 d = (point - centre) / (radii * share);
        return d.x * d.x + d.y * d.y <= 1;
      };
      const Rect& lines = text.bounds;
      const glm::vec2 middle = lines.Center();
      const bool clear =
          std::ranges::all_of(std::initializer_list<glm::vec2>{lines.Min(), lines.Max(), {lines.x, lines.YMax()},
                                                               {lines.XMax(), lines.y}},
                              [&](glm::vec2 corner) { return within(corner, 1); }) &&
          std::ranges::all_of(std::initializer_list<glm::vec2>{{lines.x, middle.y}, {lines.XMax(), middle.y},
                                                               {middle.x, lines.y}, {middle.x, lines.YMax()}},
                              [&](glm::vec2 side) { return within(side, 1 - kRoundMargin); });
      if (!clear) Add(Kind::TextAtRoundEdge, *text.node, round->node, lines, circle);
    }
  }

  // The round picture drawn last before the text under its middle, among the pictures of the text's own group.
  const Drawn* RoundBelow(std::size_t text) const {
    const glm::vec2 middle = drawn_[text].bounds.Center();
    for (std::size_t p = text; p-- > 0;) {
      const Drawn& picture = drawn_[p];
      if (picture.text || !picture.shown || !picture.node->Parent()) continue;
      if (!Within(*drawn_[text].node, *picture.node->Parent()) || !picture.Visible().Contains(middle)) continue;
      if (IsRound(picture)) return &picture;
    }
    return nullptr;
  }

  // The round shape, or a fully rounded skin drawn square.
  bool IsRound(const Drawn& d) const {
    const auto* image = dynamic_cast<const engine::Image*>(d.graphic);
    if (!image || !image->GetSprite() || image->Alpha() < kOpaque) return false;
    namespace kit = shell::kit;
    const engine::SpritePtr& sprite = image->GetSprite();
    if (sprite == kit::SpriteOf(kit::Icon::Circle)) return true;
    const bool rounded = sprite == kit::SpriteOf(kit::Skin::Pill) || sprite == kit::SpriteOf(kit::Skin::Plate);
    return rounded && std::abs(d.bounds.width - d.bounds.height) <= kTolerance * scale_;
  }

  // The screen's widgets, and its texts, under a part of what the canvases above it draw.
  void CheckOverlays() {
    const float tolerance = kTolerance * scale_;
    for (const Drawn& d : drawn_) {
      if (!d.shown) continue;
      const bool inWidget = std::ranges::any_of(widgets_, [&](const Widget& w) { return Within(*d.node, *w.node); });
      if (!d.text && !inWidget) continue;
      const auto over = std::ranges::find_if(overlays_, [&](const Drawn& o) {
        return Overlap(d.Visible(), o.Visible(), tolerance);
      });
      if (over != overlays_.end()) Add(Kind::UnderOverlay, *d.node, over->node, d.Visible(), over->Visible());
    }
  }

  // A text drawn where an earlier one shows its lines.
  void CheckTextsOverTexts() {
    ForEachOverAText([this](const Drawn& below, const Drawn& above) {
      if (above.text) Add(Kind::TextOverText, *above.node, below.node, above.Visible(), below.Visible());
    });
  }

  // What a list row draws lies in the row, wherever the list has scrolled it: the masks inside the row may cut it,
  // the list's own may not hide it.
  void CheckRowParts() { VisitRows(root_); }

  void VisitRows(const SceneObject& node) {
    if (!node.ActiveSelf()) return;
    const auto* scroll = node.GetComponent<engine::ScrollRect>();
    if (scroll && scroll->Enabled() && scroll->Content())
      for (const auto& row : scroll->Content()->Object().Children())
        if (row->ActiveSelf() && row->Rect()) CheckPartsOf(*row);
    for (const auto& child : node.Children()) VisitRows(*child);
  }

  void CheckPartsOf(const SceneObject& row) {
    const Rect slot = BoundsOf(row);
    for (const Drawn& d : drawn_) {
      if (!d.opaque || !Within(*d.node, row) || (d.text && IsEditedText(*d.text))) continue;
      Rect part = d.bounds;
      for (const SceneObject* mask = NearestMask(*d.node, row); mask && Within(*mask, row);
           mask = mask->Parent() ? NearestMask(*mask->Parent(), row) : nullptr)
        part = part.Intersection(BoundsOf(*mask));
      if (!part.Empty() && !Inside(part, slot, kTolerance * scale_))
        Add(Kind::OutsideRow, *d.node, &row, part, slot);
    }
  }

  // A badge sits on the picture it belongs to, the nearest drawn one above it: its middle lies on that picture or
  // near its edge, within a quarter of the badge's size.
  void CheckBadgeHolders() {
    for (const Drawn& d : drawn_) {
      if (d.text || !d.shown || !d.node->GetComponent<shell::BadgeParts>()) continue;
      const Drawn* holder = HolderOf(*d.node);
      if (!holder) continue;
      const glm::vec2 reach = d.bounds.Size() / 4.f;
      const Rect near = Rect::FromCorners(holder->bounds.Min() - reach, holder->bounds.Max() + reach);
      if (!near.Contains(d.bounds.Center())) Add(Kind::BadgeOffHolder, *d.node, holder->node, d.bounds, holder->bounds);
    }
  }

  const Drawn* HolderOf(const SceneObject& badge) const {
    for (const SceneObject* o = badge.Parent(); o && Within(*o, root_); o = o->Parent()) {
      for (const Drawn& d : drawn_)
        if (d.node == o && !d.text && d.opaque) return &d;
      if (o == &root_) break;
    }
    return nullptr;
  }

  // The letters of a shown text are large enough to read, shrunk to fit or not.
  void CheckReadableSizes() {
    const float floor = kReadableFontPixels * scale_;
    for (const Drawn& d : drawn_) {
      if (!d.text || !d.shown) continue;
      const float perUnit = glm::length(OnScreen(*d.node, glm::vec2(0, 1)) - OnScreen(*d.node, glm::vec2(0, 0)));
      const float shown = d.text->Layout().fontSize * perUnit;
      if (shown + 0.05f >= floor) continue;
      char detail[64];
      std::snprintf(detail, sizeof detail, "shown at %.1f px, below %.0f", shown, floor);
      Add(Kind::TextTooSmall, *d.node, nullptr, d.bounds, BoundsOf(*d.node));
      findings_.back().detail = detail;
    }
  }

  std::string PathOf(const SceneObject* node) const {
    if (!node) return {};
    std::string path = node->Name();
    for (const SceneObject* o = node; o != &root_ && o->Parent();) {
      o = o->Parent();
      if (o == &root_) break;
      path = o->Name() + "/" + path;
    }
    return path;
  }

  Rect InCanvasUnits(const Rect& r) const { return {r.x / scale_, r.y / scale_, r.width / scale_, r.height / scale_}; }

  void Add(Kind kind, const SceneObject& node, const SceneObject* other, const Rect& rect, const Rect& otherRect) {
    findings_.push_back(
        {kind, path_, PathOf(&node), PathOf(other), InCanvasUnits(rect), InCanvasUnits(otherRect), {}, InBadge(node)});
  }

  bool InBadge(const SceneObject& node) const {
    for (const SceneObject* o = &node; o && Within(*o, root_); o = o->Parent())
      if (o->GetComponent<shell::BadgeParts>()) return true;
    return false;
  }

  const SceneObject& root_;
  std::string path_;
  float scale_ = 1;
  Rect screen_;
  std::optional<glm::mat4> camera_;  // for a canvas in the 3D scene
  std::vector<Drawn> drawn_;
  std::vector<Drawn> overlays_;
  std::vector<Widget> widgets_;
  std::vector<std::pair<const SceneObject*, const SceneObject*>> widgetsOverTexts_;
  std::vector<Finding> findings_;
};

std::string Show(const Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f, %.0f; %.0f x %.0f)", r.x, r.y, r.width, r.height);
  return text;
}

}  // namespace

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::TextOutsideBox:
      return "text outside its box";
    case Kind::TextCut:
      return "text cut by a mask";
    case Kind::WidgetOverWidget:
      return "widget over a widget";
    case Kind::WidgetOverText:
      return "widget over a text";
    case Kind::RowOutsideList:
      return "row outside its list";
    case Kind::OutsideScreen:
      return "outside the screen";
    case Kind::BadgeWithoutContent:
      return "badge without its content";
    case Kind::OutsidePanel:
      return "outside its panel";
    case Kind::TextCovered:
      return "text under a picture";
    case Kind::TextAtRoundEdge:
      return "text at a round picture's edge";
    case Kind::UnderOverlay:
      return "under a canvas above the screen";
    case Kind::TextOverText:
      return "text over a text";
    case Kind::OutsideRow:
      return "outside its row";
    case Kind::BadgeOffHolder:
      return "badge away from what it sits on";
    case Kind::TextTooSmall:
      return "text too small to read";
  }
  return "?";
}

std::string Finding::Describe() const {
  std::string text = std::string(NameOf(kind)) + " in " + templatePath;
  if (!setting.empty()) text += " (" + setting + ")";
  text += ": " + node + " " + Show(rect);
  text += other.empty() ? " against " : " and " + other + " ";
  text += Show(otherRect);
  return detail.empty() ? text : text + ", " + detail;
}

std::vector<Finding> CheckLayout(const SceneObject& root, const std::string& templatePath) {
  return Checker(root, templatePath).Run();
}

std::vector<const SceneObject*> ShownParts(const SceneObject& root) { return Checker(root, {}).Shown(); }

}  // namespace layout
