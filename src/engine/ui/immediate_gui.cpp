/*
 * Keeps three pools of canvas nodes behind controls that are asked for anew each frame. Begin
 * resets the pool counts and gathers the frame's finished presses, each control call takes the
 * next node of its pool and places it, and End deactivates the nodes not taken. Control calls
 * therefore belong between Begin and End, and a node serves whichever control comes at its place
 * in the order. Once the root node is gone, the controls draw nothing.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr float kFieldMargin = 6;

void Apply(Text& text, const ImmediateGui::Style& style) {
  text.SetFontSize(style.fontSize);
  text.SetColor(style.color);
  text.SetAlignment(style.alignment);
  text.SetFont(Service<Fonts>().Get(style.bold ? Fonts::kDisplay : Fonts::kSans));
}

}  // namespace

ImmediateGui::ImmediateGui(const std::string& name, int sortingOrder) {
  SceneObject* object = Engine::Current().CreateObject(name);
  auto* canvas = object->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  canvas->FitToScreen();
  root_ = object;
}

ImmediateGui::~ImmediateGui() {
  // The root may already be destroyed or the engine gone, so both are checked.
  if (SceneObject* root = root_.Get(); root && Engine::CurrentOrNull()) Engine::Current().Destroy(root);
}

void ImmediateGui::Begin() {
  boxes_.used = texts_.used = fields_.used = 0;
  releases_.clear();
  if (!root_) return;
  // Fitted again each frame, so the canvas follows a changed screen size.
  root_->GetComponent<Canvas>()->FitToScreen();
  for (const PointerEvent& event : Engine::Current().GetInput().Pointers()) {
    switch (event.type) {
      case PointerEvent::Type::Down:
        // Kept across frames, since the release may come many frames later.
        pressedAt_[event.pointerId] = event.position;
        break;
      case PointerEvent::Type::Up:
        if (const auto began = pressedAt_.find(event.pointerId); began != pressedAt_.end()) {
          // Two entries per release, the beginning and then the end; Clicked reads them in pairs.
          releases_.push_back(began->second);
          releases_.push_back(event.position);
          pressedAt_.erase(began);
        }
        break;
      case PointerEvent::Type::Cancel:
        pressedAt_.erase(event.pointerId);
        break;
      case PointerEvent::Type::Move:
        break;
    }
  }
}

void ImmediateGui::End() {
  const auto hideRest = [](auto& pool) {
    for (std::size_t i = pool.used; i < pool.items.size(); ++i)
      if (auto* item = pool.items[i].Get()) item->Object().SetActive(false);
  };
  hideRest(boxes_);
  hideRest(texts_);
  hideRest(fields_);
}

void ImmediateGui::Hide() {
  // With the counts at zero, End takes every pooled node for a leftover.
  boxes_.used = texts_.used = fields_.used = 0;
  End();
}

SceneObject& ImmediateGui::Place(SceneObject& node, const Rect& rect) const {
  RectTransform& rt = node.MakeRect();
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  // Anchors and pivot sit at the top-left corner and y grows upwards here, so a row 20 pixels down
  // becomes -20.
  rt.SetAnchoredPosition({rect.x, -rect.y});
  rt.SetSizeDelta({rect.width, rect.height});
  node.SetActive(true);
  return node;
}

template <class T, class Make>
T& ImmediateGui::Take(Pool<T>& pool, Make make) {
  // A slot whose node is gone fails the handle test and is filled again in place, so the slots
  // after it keep their order.
  if (pool.used < pool.items.size() && pool.items[pool.used]) return *pool.items[pool.used++].Get();
  T* made = make();
  if (pool.used < pool.items.size())
    pool.items[pool.used] = made;  // its node was destroyed from outside
  else
    pool.items.emplace_back(made);
  ++pool.used;
  return *made;
}

Image& ImmediateGui::NextBox() {
  return Take(boxes_, [this] { return Engine::Current().CreateObject("Box", root_.Get())->AddComponent<Image>(); });
}

Text& ImmediateGui::NextText() {
  return Take(texts_, [this] {
    auto* text = Engine::Current().CreateObject("Text", root_.Get())->AddComponent<Text>();
    // A caption leaves touches to what lies beneath it.
    text->SetRaycastTarget(false);
    return text;
  });
}

InputField& ImmediateGui::NextField() {
  return Take(fields_, [this] {
    SceneObject* node = Engine::Current().CreateObject("Field", root_.Get());
    node->AddComponent<Image>();
    // The box holds a masked area inset by the margin, and the area holds the label, so a long
    // text can slide without running over the box's edge.
    SceneObject* area = Engine::Current().CreateObject("Area", node);
    area->MakeRect().Stretch({.left = kFieldMargin, .right = kFieldMargin});
    area->AddComponent<RectMask>();
    SceneObject* label = Engine::Current().CreateObject("Text", area);
    label->MakeRect().Stretch();
    auto* text = label->AddComponent<Text>();
    text->SetWrap(false);
    return node->AddComponent<InputField>(text);
  });
}

bool ImmediateGui::Clicked(const Rect& rect) const {
  // Pointer rows grow downwards; the rectangle's y is its top.
  for (std::size_t i = 0; i + 1 < releases_.size(); i += 2)
    if (rect.Contains(releases_[i]) && rect.Contains(releases_[i + 1])) return true;
  return false;
}

void ImmediateGui::Box(const Rect& rect, Color tint) {
  if (!root_) return;
  Image& box = NextBox();
  Place(box.Object(), rect);
  box.SetColor(tint);
}

void ImmediateGui::Label(const Rect& rect, const std::string& text, const Style& style) {
  if (!root_) return;
  Text& label = NextText();
  Place(label.Object(), rect);
  Apply(label, style);
  label.SetText(text);
}

bool ImmediateGui::Button(const Rect& rect, const std::string& text, Color tint, const Style& style) {
  Box(rect, tint);
  // An empty caption takes no node from the text pool.
  if (!text.empty()) Label(rect, text, style);
  return root_ && Clicked(rect);
}

std::string ImmediateGui::TextField(const Rect& rect, const std::string& text, const Style& style) {
  if (!root_) return text;
  InputField& field = NextField();
  Place(field.Object(), rect);
  if (Text* label = field.TextComponent()) {
    Style dark = style;
    // Black and left replace the style's colour and alignment; only its font size and weight
    // count.
    dark.color = Color::Black();
    dark.alignment = Alignment::Left;
    Apply(*label, dark);
  }
  // During editing the field's own text wins over the caller's. Otherwise a differing text from
  // the caller replaces it.
  if (!field.IsFocused() && field.GetText() != text) field.SetText(text);
  return field.GetText();
}

}  // namespace engine
