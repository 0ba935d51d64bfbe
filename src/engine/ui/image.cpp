/*
 * Turns a sprite and a rectangle into triangles. DrawnRect picks the area, then PopulateMesh fills
 * it with up to nine slices cut to the filled part or, for a partial radial fill, with a fan of
 * triangles. ContentRect and AcceptsPoint start from the same drawn rectangle and border scale as
 * the mesh.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The three nine-slice spans along one axis: where they lie, and which share of the sprite each shows.
struct SliceAxis {
  std::array<float, 4> edges;
  std::array<float, 4> shares;

  // The caller can name the span because shrunk borders may meet: the middle span then has no
  // length, and one position stands for two shares. Such a span answers its first share instead of
  // dividing by zero.
  float ShareAt(float position, int span) const {
    const float length = edges[span + 1] - edges[span];
    return length > 0 ? std::lerp(shares[span], shares[span + 1], (position - edges[span]) / length) : shares[span];
  }
  float ShareAt(float position) const {
    return ShareAt(position, position < edges[1] ? 0 : position < edges[2] ? 1 : 2);
  }
};

struct Slices {
  SliceAxis x, y;
};

// Borders that do not fit shrink on both axes alike, which keeps corners round.
float BorderScale(const Rect& rect, const Insets& border) {
  const glm::vec2 total = border.Total();
  float scale = 1;
  if (total.x > rect.width) scale = rect.width / total.x;
  // The height is tested after the width's shrinking, so the stricter axis wins: borders totalling
  // 40 by 40 in a 20 by 10 rectangle give 0.5, then 0.25.
  if (total.y * scale > rect.height) scale = rect.height / total.y;
  return scale;
}

Slices Slice(const Rect& rect, const Sprite* sprite) {
  const Insets border = sprite ? sprite->Border() : Insets{};
  const glm::vec2 size = sprite ? sprite->Size() : glm::vec2(1.f);
  const float scale = BorderScale(rect, border);
  const auto axis = [scale](float from, float to, float low, float high, float length) {
    // A sprite 100 wide with side borders of 20, drawn 300 wide from 0, gets edges 0, 20, 280, 300
    // and shares 0, 0.2, 0.8, 1: only the middle stretches.
    return SliceAxis{{from, from + low * scale, to - high * scale, to}, {0, low / length, 1 - high / length, 1}};
  };
  return {axis(rect.x, rect.XMax(), border.left, border.right, size.x),
          axis(rect.y, rect.YMax(), border.bottom, border.top, size.y)};
}

// Each slice is cut to `shown` and its shares are taken at the cut edges, so a partial fill crops
// the picture rather than squeezing it.
void AddSliced(UiMesh& mesh, const Slices& slices, const Rect& shown, Color color, const Rect& uv) {
  const auto& [x, y] = slices;
  for (int row = 0; row < 3; ++row) {
    const float bottom = std::max(y.edges[row], shown.y), top = std::min(y.edges[row + 1], shown.YMax());
    for (int column = 0; column < 3 && bottom < top; ++column) {
      const float left = std::max(x.edges[column], shown.x), right = std::min(x.edges[column + 1], shown.XMax());
      if (left >= right) continue;
      mesh.AddRect(Rect::FromCorners({left, bottom}, {right, top}), color,
                   Rect::FromCorners(uv.PointAt({x.ShareAt(left, column), y.ShareAt(bottom, row)}),
                                     uv.PointAt({x.ShareAt(right, column), y.ShareAt(top, row)})));
    }
  }
}

// A fan from the top, one triangle per eighth of a turn.
void AddSector(UiMesh& mesh, const Rect& rect, float amount, float direction, Color color, const Rect& uv) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  const auto add = [&](glm::vec2 t) { mesh.vertices.push_back({rect.PointAt(t), color, uv.PointAt(t)}); };
  add({0.5f, 0.5f});
  // An amount of 0.3 needs 3 triangles, with rim points at 0, 45, 90 and 108 degrees; the last is
  // held to the amount.
  const auto eighths = static_cast<uint32_t>(std::ceil(amount * 8));
  for (uint32_t i = 0; i <= eighths; ++i) {
    const float angle = std::min(i / 8.f, amount) * 2 * std::numbers::pi_v<float>;
    const glm::vec2 ray{direction * std::sin(angle), std::cos(angle)};
    // Dividing by the longer component pushes the point out to the rectangle's edge. Corners lie
    // at odd eighths, so no triangle cuts one off.
    add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    if (i > 0) mesh.AddTriangle(first, first + i, first + i + 1);
  }
}

Rect FilledPart(Rect rect, FillMethod method, float amount) {
  // The shift needs the full width, so it comes before the shrinking: 200 wide at 0.25 moves by
  // 150 and keeps 50. A radial fill gets here only when full, so its height is multiplied by 1.
  if (method == FillMethod::HorizontalFromRight) rect.x += rect.width * (1 - amount);
  if (method == FillMethod::VerticalFromTop) rect.y += rect.height * (1 - amount);
  (method == FillMethod::Horizontal || method == FillMethod::HorizontalFromRight ? rect.width : rect.height) *= amount;
  return rect;
}

}  // namespace

// NaN fails the comparison and becomes 0.
void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::SetNativeSize() {
  if (sprite_) RT().SetSize(sprite_->Size());
}

Rect Image::DrawnRect() const {
  const Rect rect = RT().GetRect();
  // A sprite with borders takes the whole rectangle, since slicing already keeps its corners in
  // shape.
  if (!preserveAspect_ || !sprite_ || sprite_->Border().Total() != glm::vec2(0.f)) return rect;
  const glm::vec2 ratio = rect.Size() / sprite_->Size();
  const glm::vec2 half = sprite_->Size() * std::min(ratio.x, ratio.y) * 0.5f;
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::PopulateMesh(UiMesh& mesh) {
  const Rect rect = DrawnRect();
  if (rect.Empty() || fillAmount_ <= 0) return;
  const Rect uv = sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1};
  const bool radial = fillMethod_ == FillMethod::Radial || fillMethod_ == FillMethod::RadialCounterClockwise;
  if (radial && fillAmount_ < 1)
    AddSector(mesh, rect, fillAmount_, fillMethod_ == FillMethod::Radial ? 1 : -1, GetColor(), uv);
  else
    AddSliced(mesh, Slice(rect, sprite_.get()), FilledPart(rect, fillMethod_, fillAmount_), GetColor(), uv);
}

Rect Image::ContentRect() const {
  const Rect rect = DrawnRect();
  if (!sprite_) return rect;
  const Insets& padding = sprite_->Padding();
  const float scale = BorderScale(rect, sprite_->Border());
  return Rect::FromCorners({rect.x + padding.left * scale, rect.y + padding.bottom * scale},
                           {rect.XMax() - padding.right * scale, rect.YMax() - padding.top * scale});
}

bool Image::AcceptsPoint(glm::vec2 local) const {
  if (hitThreshold_ <= 0 || !sprite_) return true;
  const Rect rect = DrawnRect();
  // The bands left free by a kept aspect refuse the touch.
  if (!rect.Contains(local)) return false;
  const Slices slices = Slice(rect, sprite_.get());
  // The shares lead back through the slicing to the place in the sprite that is shown under the
  // point.
  return sprite_->AlphaAt({slices.x.ShareAt(local.x), slices.y.ShareAt(local.y)}) >= hitThreshold_;
}

}  // namespace engine
