/*
 * Builds the node trees of the endless-treasure card, dialog, reward cell and entrance in code.
 * Each builder lays out its nodes, gathers pointers to the ones its component works with, and adds
 * that component last, when all of them exist. Three builders are registered with the resource
 * service and run when their names are looked up; the reward cell and the entrance are built by
 * direct calls instead. The dialog's two backgrounds are painted here too and fetched through a
 * service.
 */
#include "activities/endless_treasure/endless_treasure_screens.h"
#include "economy/rewards/reward_templates.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "shell/kit/art/painter.h"
#include "shell/kit/art/shape.h"
#include "shell/kit/kit.h"

namespace activities {
namespace {

namespace kit = shell::kit;
namespace art = shell::kit::art;
using engine::Animated;
using engine::AnimationClip;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;

constexpr glm::vec2 kCardSize{180, 210};
constexpr glm::vec2 kBackgroundSize{600, 720};
// Painted at half the size it is shown.
constexpr float kPaintWidth = kBackgroundSize.x / 2, kPaintHeight = kBackgroundSize.y / 2;

// The dialog's two backgrounds behind the cards: 0, bright with rays, while the cards move after a take; 1 at rest.
struct TreasureBackgrounds {
  // The lambda captures `bright` by value, so it stays valid if the sprite runs it after Paint has
  // returned.
  static engine::SpritePtr Paint(const char* name, bool bright) {
    return std::make_shared<engine::Sprite>(
        [bright] {
          art::Painter p({kPaintWidth, kPaintHeight}, 2);
          const art::Shape area = art::Box(0, 0, kPaintWidth, kPaintHeight, 18);
          const kit::Shades warm = kit::ShadesOf(bright ? Tone::Yellow : Tone::Orange);
          p.Fill(area, bright ? warm.light : kit::kCream, warm.base);
          // One ray is a wedge 360 long and 68 wide at its far end. No corner of the painted area
          // is further than about 258 from the rays' centre at (0, 30), so they run past the edges
          // and `& area` trims them to the rounded box.
          const art::Shape rays = art::Polygon({{0, 0}, {kPaintHeight, -34}, {kPaintHeight, 34}}).Around(bright ? 16 : 10);
          p.Fill(rays.Moved(0, 30) & area, kit::kWhite.WithAlpha(bright ? 0.4f : 0.14f));
          p.Fill(art::Circle(0, 30, bright ? 90 : 60) & area, kit::kWhite.WithAlpha(bright ? 0.45f : 0.2f), 40);
          engine::TexturePtr texture = p.Finish();
          texture->SetSampling(engine::Texture::Filter::Mipmapped, engine::Texture::Wrap::Clamp);
          return texture;
        },
        glm::vec2(kPaintWidth, kPaintHeight), engine::Insets{}, name);
  }
  // The order matters: BuildDialog opens on entry 1, so swapping the two would start the dialog on
  // the bright picture.
  std::array<engine::SpritePtr, 2> sprites{Paint("EndlessTreasureBg0", true), Paint("EndlessTreasureBg1", false)};
};

// A figure of one picture on its "Body" bone.
engine::SkeletonFigure* Figure(SceneObject* node, Icon icon, glm::vec2 size) {
  // The clips in BuildCard address the part by this name, so a rename here has to be made there as
  // well.
  auto* figure = node->AddComponent<engine::SkeletonFigure>();
  figure->AddPart("Body", kit::SpriteOf(icon), size);
  return figure;
}

void BuildCard(SceneObject& root) {
  root.MakeRect().SetSizeDelta(kCardSize);
  EndlessTreasureItem::Parts parts;
  parts.unlockBg = &kit::Panel(root, "UnlockBg", kit::Skin::Card, {0, 0, kCardSize.x, kCardSize.y})->Object();
  parts.lockBg = &kit::Panel(root, "LockBg", kit::Skin::Well, {0, 0, kCardSize.x, kCardSize.y})->Object();
  parts.rewards = kit::Node(root, "Rewards", {0, 32, kCardSize.x - 12, EndlessRewardItem::kHeight});
  // A box card shows its chest; a tap on it lists what it holds.
  SceneObject* box = kit::Node(root, "Box", {0, 32, 130, 110});
  parts.box = box;
  parts.boxButton = kit::AsButton(kit::TouchArea(box, "Tap"));
  parts.boxFigure = Figure(kit::Node(box, "Figure", {0, 0, 104, 104}), Icon::Chest, {104, 104});
  // The last key repeats the first offset, so the bobbing can loop without a jump.
  parts.boxFigure->AddAnimation(AnimationClip("idle").Animate("Body", Animated::OffsetY, {{0, 0}, {0.8f, 3}, {1.6f, 0}}));
  // The movement is over at 0.6 while the clip lasts 1.6, which leaves one second of rest if it
  // repeats.
  parts.boxFigure->AddAnimation(
      AnimationClip("tips", 1.6f)
          .Animate("Body", Animated::RotationZ, {{0, 0}, {0.1f, 7}, {0.3f, -7}, {0.45f, 4}, {0.6f, 0}})
          .Animate("Body", Animated::Scale, {{0, 1}, {0.3f, 1.08f}, {0.6f, 1}}));
  engine::Image* info = kit::Picture(box, "Info", Icon::Circle, {54, -36, 34, 34}, kit::ShadesOf(Tone::Blue).base);
  kit::Picture(info, "Symbol", Icon::Info, {0, 0, 24, 24});
  // The button is built without text because its own label serves as the price field.
  parts.buy = kit::Button(root, "Buy", "", {0, -68, 150, 60}, Tone::Green);
  parts.price = kit::TextOf(parts.buy.Get());
  parts.lockFigure = Figure(kit::Node(root, "Lock", {62, 80, 50, 50}), Icon::Lock, {50, 50});
  // The lock shakes and is upright again at 0.3, then swells to 1.25 and shrinks away by 0.6. The
  // clip leaves the figure at scale 0.
  parts.lockFigure->AddAnimation(AnimationClip("Unlock", 0.6f)
                                     .Animate("Body", Animated::RotationZ, {{0, 0}, {0.1f, -16}, {0.2f, 16}, {0.3f, 0}})
                                     .Animate("Body", Animated::Scale, {{0.3f, 1}, {0.45f, 1.25f}, {0.6f, 0}}));
  auto* animator = root.AddComponent<engine::Animator>();
  animator->AddState(AnimationClip("Show").Animate("", Animated::Scale, {{0, 0}, {0.3f, 1, engine::Ease::OutBack}}));
  // The shrink ends at the dialog's own destroy time, so changing that constant changes the clip
  // with it.
  animator->AddState(
      AnimationClip("Hide").Animate("", Animated::Scale, {{0, 1}, {EndlessTreasureDialog::kItemDestroyTime, 0}}));
  parts.animator = animator;
  root.AddComponent<EndlessTreasureItem>(std::move(parts));
}

void BuildDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language350", {640, 920}, Tone::Orange);
  EndlessTreasureDialog::Parts parts;
  parts.bgSprites = engine::Service<TreasureBackgrounds>().sprites;
  parts.background = kit::Picture(frame.panel, "Background", parts.bgSprites[1],
                                  {0, -30, kBackgroundSize.x, kBackgroundSize.y});
  engine::Image* clock = kit::Picture(frame.panel, "Clock", Icon::Clock, {-100, 356, 48, 48});
  // A child of the clock, so x counts from there: -100 + 140 = 40 in the panel. The label's left
  // edge is then at -70, just clear of the clock's right edge at -76.
  parts.time = kit::Label(&clock->Object(), "Time", "", {140, 0, 220, 48}, kit::Outlined(30));
  // Shares the background's place, so the slots below count from the background's centre. The
  // integer division i / 2 gives the row: card 0 is at (-100, 230), card 1 at (100, 230), card 5
  // at (100, -230). With cards of 180 by 210 this leaves gaps of 20 both ways.
  parts.itemsParent = kit::Node(frame.panel, "Items", {0, -30, kBackgroundSize.x, kBackgroundSize.y});
  // Two columns of three, the front card top left.
  for (int i = 0; i < EndlessTreasureDialog::kShowCount; ++i)
    parts.places.emplace_back(i % 2 == 0 ? -100.f : 100.f, 230.f - 230.f * static_cast<float>(i / 2), 0.f);
  parts.close = frame.close;
  root.AddComponent<EndlessTreasureDialog>(frame.panel, std::move(parts));
}

}  // namespace

// The cell starts with no sprite and an empty text; the component receives both widgets to fill
// in.
EndlessRewardItem* EndlessRewardItem::Build(kit::Parent parent, std::string name, const kit::Place& place) {
  SceneObject* cell = kit::Node(parent, std::move(name), place);
  engine::Image* icon = kit::Picture(cell, "Icon", engine::SpritePtr{}, {0, 14, 62, 62});
  engine::Text* value = kit::Label(cell, "Value", "", {0, -30, kWidth, 32}, kit::Outlined(26));
  return cell->AddComponent<EndlessRewardItem>(icon, value);
}

EndlessTreasureEntrance* BuildTreasureEntrance(SceneObject& slot) {
  shell::MButton* button = kit::IconButton(slot, "Button", Icon::Gift, {0, 0, 100, 100}, Tone::Orange);
  engine::Image* plate = kit::Picture(slot, "Time", kit::SpriteOf(kit::Skin::Plate), {0, -48, 110, 30});
  engine::Text* time = kit::Label(plate, "Text", "", {0, 0, 110, 30}, kit::Outlined(20));
  return slot.AddComponent<EndlessTreasureEntrance>(time, button);
}

// Has to run before anything asks for these names. The dialog is registered under its own kPath,
// while the other two keys are literals that must match the text used at the lookup.
void RegisterEndlessTreasureTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate("Prefabs/UI/EndlessTreasure/EndlessTreasureItem", BuildCard);
  resources.RegisterTemplate(EndlessTreasureDialog::kPath, BuildDialog);
  resources.RegisterTemplate("EndlessTreasureRewardsTip", economy::BuildRewardsTip);
}

}  // namespace activities
