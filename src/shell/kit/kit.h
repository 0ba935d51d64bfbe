#pragma once
// Builders for templates. Each adds a named child and returns its main component:
//
//   auto frame = kit::DialogFrame(root, "Language2108", {600, 560});
//   kit::Picture(frame.panel, "Heart", kit::Icon::HeartBroken, {0, 70, 200, 200});
//   kit::Caption(frame.panel, "Tip", "Language2113", {0, -70, 500, 70});
//   auto* ok = kit::Button(frame.panel, "Ok", "Language2110", {0, -180, 320, 104}, kit::Tone::Green);
//   ok->onClick.AddListener(dialog, &MyDialog::ClickOk);
//
// Only buttons, toggles, panels, touch areas, inputs and scroll views catch touches.
#include <string>

#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/kit/palette.h"
#include "shell/kit/sprites.h"
#include "shell/widgets/m_button.h"
#include "shell/widgets/transform_extend.h"

namespace engine {
class InputField;
class RecyclingList;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace shell::kit {

using engine::Alignment;
// A scene object (pointer or reference) or any component on it.
using Parent = TransformExtend::Node;

// Where a node's centre goes, measured from a point of its parent, and its size.
struct Place {
  float x = 0, y = 0, width = 100, height = 100;
  Alignment from = Alignment::Center;
};

struct TextLook {
  float size = 32;
  Color color = kInk;
  Color outline = Color::Clear();  // with an outline, the text also casts a small shadow
  Alignment alignment = Alignment::Center;
};

// Bright outlined text, for anything that is not on a light panel.
constexpr TextLook Outlined(float size, Color color = kWhite, Color outline = kNavy) { return {size, color, outline}; }

// An empty node.
engine::SceneObject* Node(Parent parent, std::string name, const Place& place = {});
// An empty node that covers its parent.
engine::SceneObject* Cover(Parent parent, std::string name, engine::Insets margins = {});
// Makes the node itself cover its parent: for the root of a screen.
void Stretch(Parent node, engine::Insets margins = {});
// Covers its parent with one colour and stops touches; invisible by default.
engine::Image* TouchArea(Parent parent, std::string name, Color color = Color::Clear());

engine::Image* Panel(Parent parent, std::string name, Skin skin, const Place& place, Color tint = kWhite);
engine::Image* Picture(Parent parent, std::string name, Icon icon, const Place& place, Color tint = kWhite);
// Any sprite, or null for one that is set later. Sprites without borders keep their proportions.
engine::Image* Picture(Parent parent, std::string name, engine::SpritePtr sprite, const Place& place);

// Texts wrap and shrink to fit their place. A label shows its text as it is; a caption shows the
// text of a language key and follows the language.
engine::Text* Label(Parent parent, std::string name, std::string text, const Place& place, const TextLook& look = {});
engine::Text* Caption(Parent parent, std::string name, const std::string& key, const Place& place,
                      const TextLook& look = {});
// A player's name: one line, shrunk as far as a name of the longest kind needs to fit its place.
void AsNameLine(engine::Text* label);

// Buttons turn grey while not interactable. Children: "Text" (the caption of the key; an empty label
// for an empty key, to be set by code) and "Icon".
MButton* Button(Parent parent, std::string name, const std::string& key, const Place& place, Tone tone = Tone::Green);
MButton* Button(Parent parent, std::string name, Icon icon, const std::string& key, const Place& place,
                Tone tone = Tone::Green);
MButton* IconButton(Parent parent, std::string name, Icon icon, const Place& place, Tone tone = Tone::Blue);
// Makes a button of any picture or panel.
MButton* AsButton(engine::Graphic* graphic);
// The "Text" child of a button.
engine::Text* TextOf(Parent button);

// A track with the child "Fill", which is returned: call SetFillAmount on it.
engine::Image* ProgressBar(Parent parent, std::string name, const Place& place, Tone tone = Tone::Green);
// A plate with an "Icon" over its left end and the label "Text", which is returned.
engine::Text* Counter(Parent parent, std::string name, Icon icon, const Place& place);
// A round badge with the label "Text", which is returned.
engine::Text* Badge(Parent parent, std::string name, const Place& place, Tone tone = Tone::Red);
engine::Toggle* CheckBox(Parent parent, std::string name, const Place& place);
engine::InputField* Input(Parent parent, std::string name, const std::string& placeholderKey, const Place& place);
// A masked node with an empty top-anchored child "Content" as wide as itself. Add a scroll rectangle over the content.
engine::SceneObject* Viewport(Parent parent, std::string name, const Place& place);
// A viewport that scrolls vertically.
engine::ScrollRect* ScrollView(Parent parent, std::string name, const Place& place);
// A viewport whose rows are recycled; rows `spacing` apart.
engine::RecyclingList* RecyclingView(Parent parent, std::string name, const Place& place, float spacing = 0);

struct Frame {
  engine::SceneObject* panel;  // "Root": the node to animate and to fill; keep its top 70 units free
  engine::Text* title;         // "Root/Banner/Title"
  MButton* close;              // "Root/Close"; hide it when the dialog has none
};

// Stretches the dialog's root over the screen and adds the standard panel in its middle.
Frame DialogFrame(Parent root, const std::string& titleKey, glm::vec2 size, Tone banner = Tone::Blue);

}  // namespace shell::kit
