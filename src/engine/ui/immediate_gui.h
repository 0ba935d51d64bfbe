#pragma once
// Controls drawn anew every frame, as immediate-mode code asks for them: each call shows a control for this frame
// only, and a button answers whether this frame's input clicked it. They stand on a canvas of their own over every
// other; rectangles are in screen pixels from the top-left corner. The nodes are kept and reused in call order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/handle.h"
#include "engine/rect.h"
#include "engine/ui/alignment.h"

namespace engine {

class SceneObject;
class Image;
class Text;
class InputField;

struct ImmediateStyle {
  float fontSize = 24;
  Color color = Color::White();
  Alignment alignment = Alignment::Center;
  bool bold = false;
};

class ImmediateGui {
 public:
  static constexpr int kSortingOrder = 30000;

  using Style = ImmediateStyle;

  explicit ImmediateGui(const std::string& name, int sortingOrder = kSortingOrder);
  ~ImmediateGui();
  ImmediateGui(const ImmediateGui&) = delete;
  ImmediateGui& operator=(const ImmediateGui&) = delete;

  // Brackets one frame's controls; whatever the frame did not ask for is hidden at End.
  void Begin();
  void End();
  // Hides every control until the next Begin.
  void Hide();

  void Box(const Rect& rect, Color tint);
  void Label(const Rect& rect, const std::string& text, const Style& style = {});
  // A box with a caption; true when a press that began on it ended on it in this frame.
  bool Button(const Rect& rect, const std::string& text, Color tint, const Style& style = {});
  // A one-line field showing `text` until it is edited; answers the text as it stands.
  std::string TextField(const Rect& rect, const std::string& text, const Style& style = {});

  SceneObject* Root() const { return root_.Get(); }

 private:
  template <class T>
  struct Pool {
    std::vector<Handle<T>> items;
    std::size_t used = 0;
  };

  template <class T, class Make>
  T& Take(Pool<T>& pool, Make make);
  Image& NextBox();
  Text& NextText();
  InputField& NextField();
  SceneObject& Place(SceneObject& node, const Rect& rect) const;
  bool Clicked(const Rect& rect) const;

  Handle<SceneObject> root_;
  Pool<Image> boxes_;
  Pool<Text> texts_;
  Pool<InputField> fields_;
  std::map<int, glm::vec2> pressedAt_;  // by pointer: where its press began
  std::vector<glm::vec2> releases_;     // this frame's ends of presses, with where they began
};

}  // namespace engine
