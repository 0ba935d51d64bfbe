/*
 * Builds the node trees of the screens' templates. New nodes come from Node, which adds a child on
 * its parent's layer and places it; Surface puts an image on such a node, and panels, pictures and
 * buttons refine that. The larger builders nest these pieces and size the children mainly as
 * shares of the place's height, so the proportions follow the size a caller picks. Inner texts are
 * first placed by numbers and then tied to their parent's sides, which needs the parent's size to
 * be set beforehand. Some children are found again by name, so names such as "Text" and "Content"
 * must stay as they are.
 */
#include "shell/kit/kit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "shell/language/language_components.h"
#include "shell/widgets/badge_parts.h"
#include "shell/widgets/interactable_effects.h"

namespace shell::kit {
namespace {

using engine::Image;
using engine::SceneObject;
using engine::Text;

// The share of its size down to which a label may shrink: 32 may go down to 16.
constexpr float kSmallestTextShare = 0.5f;
constexpr float kButtonLift = 0.055f;  // of its height: the face sits above the lip

Image* Surface(Parent parent, std::string name, engine::SpritePtr sprite, const Place& place) {
  return Node(parent, std::move(name), place)->AddComponent<Image>(std::move(sprite));
}

// Keeps a child's present margins when its parent is resized.
void FollowParent(engine::RectTransform& rect) {
  // Both rectangles are read before the anchors change, since the child's own rectangle depends on
  // them. A child from -120 to 120 in a parent from -150 to 150 gets offsets of 30 and -30, and
  // keeps those margins at a new width.
  const engine::Rect parent = rect.ParentRect(), own = rect.GetRect();
  const glm::vec2 position = rect.PositionWithin(parent);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsets(position + own.Min() - parent.Min(), position + own.Max() - parent.Max());
}

Text* LabelOrCaption(Parent parent, std::string name, const std::string& key, const Place& place,
                     const TextLook& look) {
  // An empty key gives a plain label without a LanguageText, so code can set its text without a
  // key being involved.
  Text* text = key.empty() ? Label(parent, std::move(name), "", place, look)
                           : Caption(parent, std::move(name), key, place, look);
  FollowParent(text->RT());
  return text;
}

// The text fills the button's face from `left` on.
void AddButtonText(Image* face, const std::string& key, const Place& place, Tone tone, float left) {
  const float right = place.height * 0.18f;
  // Half the difference of the margins shifts the centre. A 300 x 100 button with an icon has left
  // 84 and right 18, so the text is 198 wide, centred at 33, and spans -66 to 132.
  const Place area{(left - right) / 2, place.height * kButtonLift, place.width - left - right, place.height * 0.62f};
  const TextLook look = Outlined(std::round(place.height * 0.42f), kWhite, ShadesOf(tone).dark);
  SceneObject& node = LabelOrCaption(face, "Text", key, area, look)->Object();
  // The look has an outline, so Label has already added the outline and shadow that these two
  // recolour in grey while the button is disabled.
  node.AddComponent<InteractableSetOutLine>(ShadesOf(Tone::Grey).dark);
  node.AddComponent<InteractableSetShadow>(ShadesOf(Tone::Grey).dark);
}

MButton* AsGreyingButton(Image* face, engine::SpritePtr disabled) {
  face->Object().AddComponent<InteractableSetImage>(std::move(disabled));
  return AsButton(face);
}

}  // namespace

SceneObject* Node(Parent parent, std::string name, const Place& place) {
  SceneObject* node = parent.object.AddChild(std::move(name));
  node->SetLayer(parent.object.Layer());
  engine::RectTransform& rect = node->MakeRect();
  // The position counts from the anchor point: {-30, -28} from the top right puts the centre 30
  // left of and 28 below that corner.
  rect.SetAnchor(AlignmentPoint(place.from));
  rect.SetAnchoredPosition({place.x, place.y});
  rect.SetSizeDelta({place.width, place.height});
  return node;
}

SceneObject* Cover(Parent parent, std::string name, engine::Insets margins) {
  // The default place is a stopgap; stretching replaces it at once.
  SceneObject* node = Node(parent, std::move(name));
  Stretch(node, margins);
  return node;
}

// MakeRect is called both on a bare screen root and on children that Node has already given a
// rectangle.
void Stretch(Parent node, engine::Insets margins) { node.object.MakeRect().Stretch(margins); }

Image* TouchArea(Parent parent, std::string name, Color color) {
  // Unlike Picture, this leaves touches on, so even a clear colour stops them.
  auto* image = Cover(parent, std::move(name))->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Image* Panel(Parent parent, std::string name, Skin skin, const Place& place, Color tint) {
  Image* image = Surface(parent, std::move(name), SpriteOf(skin), place);
  image->SetColor(tint);
  return image;
}

Image* Picture(Parent parent, std::string name, Icon icon, const Place& place, Color tint) {
  Image* image = Picture(parent, std::move(name), SpriteOf(icon), place);
  image->SetColor(tint);
  return image;
}

Image* Picture(Parent parent, std::string name, engine::SpritePtr sprite, const Place& place) {
  Image* image = Surface(parent, std::move(name), std::move(sprite), place);
  image->SetPreserveAspect(true);
  // Lets touches through to what lies behind, so an icon or plate does not take the taps of its
  // button. AsButton turns them on again.
  image->SetRaycastTarget(false);
  return image;
}

Text* Label(Parent parent, std::string name, std::string text, const Place& place, const TextLook& look) {
  SceneObject* node = Node(parent, std::move(name), place);
  auto* label = node->AddComponent<Text>(std::move(text), look.size);
  label->SetColor(look.color);
  label->SetAlignment(look.alignment);
  label->SetWrap(true);
  label->SetLineSpacing(0.9f);
  label->SetBestFit(look.size * kSmallestTextShare);
  if (look.outline.a > 0) {
    // The outline grows with the text but is at least 2 wide: size 48 gives 3, and the shadow then
    // falls 2 down.
    const float width = std::max(2.f, std::round(look.size * 0.07f));
    node->AddComponent<engine::Outline>(look.outline, glm::vec2(width));
    node->AddComponent<engine::Shadow>(look.outline, glm::vec2(0, -std::round(width * 0.7f)));
  }
  return label;
}

Text* Caption(Parent parent, std::string name, const std::string& key, const Place& place, const TextLook& look) {
  // Starts empty because LanguageText, on the same node, supplies the text for the key.
  Text* label = Label(parent, std::move(name), "", place, look);
  label->Object().AddComponent<LanguageText>(key);
  return label;
}

MButton* Button(Parent parent, std::string name, const std::string& key, const Place& place, Tone tone) {
  Image* face = Surface(parent, std::move(name), ButtonSprite(tone), place);
  // The left margin equals the right one in AddButtonText, which centres the text.
  AddButtonText(face, key, place, tone, place.height * 0.18f);
  return AsGreyingButton(face, ButtonSprite(Tone::Grey));
}

MButton* Button(Parent parent, std::string name, Icon icon, const std::string& key, const Place& place, Tone tone) {
  Image* face = Surface(parent, std::move(name), ButtonSprite(tone), place);
  const float side = place.height * 0.58f, margin = place.height * 0.22f;
  // Placed from the left edge, so half the icon's side is added to the margin to get its centre.
  // It is raised by the same share as the text to sit on the face, not the lip.
  Picture(face, "Icon", icon, {margin + side / 2, place.height * kButtonLift, side, side, Alignment::Left});
  AddButtonText(face, key, place, tone, margin + side + 4);
  return AsGreyingButton(face, ButtonSprite(Tone::Grey));
}

MButton* IconButton(Parent parent, std::string name, Icon icon, const Place& place, Tone tone) {
  // Equal width and height select the round sprite. The choice is kept as a function so the normal
  // and grey sprites have the same outline.
  const auto sprite = place.width == place.height ? RoundButtonSprite : ButtonSprite;
  Image* face = Surface(parent, std::move(name), sprite(tone), place);
  const float side = std::min(place.width, place.height) * 0.54f;
  Picture(face, "Icon", icon, {0, place.height * kButtonLift, side, side});
  return AsGreyingButton(face, sprite(Tone::Grey));
}

MButton* AsButton(engine::Graphic* graphic) {
  // Needed for pictures, which are built with touches off.
  graphic->SetRaycastTarget(true);
  return graphic->Object().AddComponent<MButton>();
}

Text* TextOf(Parent button) { return TransformExtend::FindC<Text>(button, "Text"); }

Image* ProgressBar(Parent parent, std::string name, const Place& place, Tone tone) {
  Image* track = Picture(parent, std::move(name), SpriteOf(Skin::Plate), place);
  Image* fill = Picture(track, "Fill", BarSprite(tone), {});
  // The inset is 14 percent of the height but at most 4, so thin bars keep a visible fill: a
  // height of 20 gives 2.8, and 40 gives 4.
  Stretch(fill, engine::Insets::All(std::min(4.f, place.height * 0.14f)));
  return fill;
}

Text* Counter(Parent parent, std::string name, Icon icon, const Place& place) {
  Image* plate = Picture(parent, std::move(name), SpriteOf(Skin::Plate), place);
  const float h = place.height;
  // The icon is larger than the plate and hangs over its left end. On a 200 x 40 plate it spans
  // -13 to 37, and the text starts at about 38.
  Picture(plate, "Icon", icon, {h * 0.3f, 0, h * 1.25f, h * 1.25f, Alignment::Left});
  return LabelOrCaption(plate, "Text", "", {h * 0.33f, 1, place.width - h * 1.25f, h * 0.8f},
                        Outlined(std::round(h * 0.6f)));
}

Text* Badge(Parent parent, std::string name, const Place& place, Tone tone) {
  Image* rim = Picture(parent, std::move(name), SpriteOf(Skin::Pill), place);
  Image* disc = Picture(rim, "Disc", SpriteOf(Skin::Pill), {});
  // The tinted disc is inset by 7 percent of the height, leaving a white ring of the pill behind
  // it.
  Stretch(disc, engine::Insets::All(place.height * 0.07f));
  disc->SetColor(ShadesOf(tone).base);
  Text* text = LabelOrCaption(rim, "Text", "", {0, 1, place.width * 0.78f, place.height * 0.75f},
                              Outlined(std::round(place.height * 0.6f), kWhite, ShadesOf(tone).dark));
  rim->Object().AddComponent<BadgeParts>(&text->Object());
  return text;
}

engine::Toggle* CheckBox(Parent parent, std::string name, const Place& place) {
  Image* box = Panel(parent, std::move(name), Skin::Well, place);
  auto* toggle = box->Object().AddComponent<engine::Toggle>();
  // The tick ignores touches, so taps on it reach the box that carries the toggle.
  toggle->SetCheckmark(&Picture(box, "Check", Icon::Tick, {0, 0, place.width, place.height})->Object());
  return toggle;
}

void AsNameLine(Text* label) {
  constexpr float kSmallest = 10;
  // Accepts null, so the result of a lookup can be passed straight in.
  if (!label) return;
  label->SetWrap(false);
  // Replaces the half-size limit set by Label: text of size 40 may now shrink to 10 instead of 20.
  label->SetBestFit(kSmallest);
}

engine::InputField* Input(Parent parent, std::string name, const std::string& placeholderKey, const Place& place) {
  constexpr float kMargin = 20;
  Image* box = Panel(parent, std::move(name), Skin::Card, place);
  SceneObject* area = Cover(box, "Area", {.left = kMargin, .right = kMargin});
  area->AddComponent<engine::RectMask>();
  // As wide as the area between the margins, so the texts keep no side margins of their own when
  // they are tied to it.
  const Place line{0, 2, place.width - 2 * kMargin, place.height};
  TextLook look{.size = std::round(place.height * 0.45f), .alignment = Alignment::Left};
  Text* label = LabelOrCaption(area, "Text", "", line, look);
  // Overrides the wrapping and half-size limit from Label; typed text that runs past the margins
  // is cut off by the mask. The placeholder keeps both.
  label->SetWrap(false);
  label->SetBestFit(0);
  look.color = kSoftInk;
  return box->Object().AddComponent<engine::InputField>(
      label, LabelOrCaption(area, "Placeholder", placeholderKey, line, look));
}

SceneObject* Viewport(Parent parent, std::string name, const Place& place) {
  SceneObject* view = Node(parent, std::move(name), place);
  // The clear image gives the view a surface for touches in the gaps between its rows.
  view->AddComponent<Image>()->SetColor(Color::Clear());
  view->AddComponent<engine::RectMask>();
  // The zero width is an addition to the width spanned by the anchors below, so the content
  // matches the view. With the pivot at the top, a change of height moves just the bottom edge.
  engine::RectTransform& content = Node(view, "Content", {0, 0, 0, place.height})->MakeRect();
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  return view;
}

engine::ScrollRect* ScrollView(Parent parent, std::string name, const Place& place) {
  SceneObject* view = Viewport(parent, std::move(name), place);
  return view->AddComponent<engine::ScrollRect>(view->Find("Content"));
}

engine::RecyclingList* RecyclingView(Parent parent, std::string name, const Place& place, float spacing) {
  SceneObject* view = Viewport(parent, std::move(name), place);
  auto* list = view->AddComponent<engine::RecyclingList>(view->Find("Content"));
  list->spacing = spacing;
  return list;
}

Frame DialogFrame(Parent root, const std::string& titleKey, glm::vec2 size, Tone banner) {
  Stretch(root);
  Image* panel = Panel(root, "Root", Skin::Dialog, {0, 0, size.x, size.y});
  // Takes 90 off either side, up to a width of 440: a 600-wide dialog gets 420. The close button
  // reaches 72 in from the right edge, so the two stay apart.
  const float width = std::min(size.x - 180, 440.f);
  // Centred 10 below the panel's top edge, the banner rises 44 above it and reaches 64 down into
  // the panel.
  Image* plate = Picture(panel, "Banner", ButtonSprite(banner), {0, -10, width, 108, Alignment::Top});
  Text* title =
      LabelOrCaption(plate, "Title", titleKey, {0, 6, width - 50, 66}, Outlined(48, kWhite, ShadesOf(banner).dark));
  MButton* close = IconButton(panel, "Close", Icon::Close, {-30, -28, 84, 84, Alignment::TopRight}, Tone::Red);
  return {&panel->Object(), title, close};
}

}  // namespace shell::kit
