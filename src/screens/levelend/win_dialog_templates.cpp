/*
 * Builds the rate-us box and the two product-unlock dialogs, and registers each builder under the
 * path its dialog class names. Every builder lays out the nodes first and then adds the dialog
 * component, passing it the pieces it has to change later. The progress bar is shared: the
 * progress dialog and the victory panel both get it from ProgressBar and drive it with a
 * ProductUnlockProgressCom.
 */
#include "engine/resources.h"
#include "engine/services.h"
#include "screens/levelend/level_end_templates.h"
#include "screens/levelend/win_dialogs.h"
#include "screens/rateus/rate_us_box.h"
#include "screens/unlock/product_unlock_dialogs.h"
#include "shell/kit/kit.h"

namespace screens {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;

void BuildRateUsBox(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2230", {620, 560});
  kit::Caption(frame.panel, "Tip", "Language2231", {0, 110, 520, 70}, {34});
  RateUsBox::Parts parts;
  parts.normalStar = kit::SpriteOf(Icon::StarEmpty);
  parts.shineStar = kit::SpriteOf(Icon::Star);
  SceneObject* stars = kit::Node(frame.panel, "Stars", {0, 0, 520, 100});
  parts.stars = stars;
  // The centres run from -208 to 208 in steps of 104, which leaves 8 between stars 96 wide.
  // Creation order matters, because RateUsBox numbers the stars in the order of the children.
  for (int i = 0; i < 5; ++i) {
    engine::Image* star = kit::Picture(stars, "Star", parts.normalStar, {-208 + 104.f * i, 0, 96, 96});
    // StarButton looks for an MButton on its own object when it starts, so the image has to become
    // a button.
    kit::AsButton(star);
    star->Object().AddComponent<StarButton>(star);
  }
  parts.rateButton = kit::Button(frame.panel, "Rate", "Language2232", {0, -165, 320, 104});
  auto* box = root.AddComponent<RateUsBox>(frame.panel, std::move(parts));
  box->closeBtn = frame.close;
  frame.close->onClick.AddListener(box, &RateUsBox::CloseBox);
}

// Fills the parent, whose size must be set beforehand, and returns the number's label through
// numText. The font follows the height: 44 gives 28.6, 30 gives 19.5. The label hangs beside the
// fill, not under it, so resizing or hiding the fill leaves the number alone.
engine::Image* ProgressBar(SceneObject& parent, engine::Text*& numText) {
  const glm::vec2 size = parent.Rect()->SizeDelta();
  engine::Image* fill = kit::ProgressBar(parent, "Bar", {0, 0, size.x, size.y});
  numText = kit::Label(fill->Object().Parent(), "Num", "", {0, 0, size.x, size.y}, kit::Outlined(size.y * 0.65f));
  return fill;
}

void BuildProgressDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2241", {600, 520}, Tone::Purple);
  // With no close button, leaving is up to the dialog component.
  shell::TransformExtend::Hide(frame.close);
  engine::Image* gift = kit::Picture(frame.panel, "Gift", Icon::Gift, {0, 60, 200, 200});
  SceneObject* holder = kit::Node(frame.panel, "Progress", {0, -120, 360, 44});
  engine::Text* num = nullptr;
  engine::Image* fill = ProgressBar(*holder, num);
  auto* progress = holder->AddComponent<ProductUnlockProgressCom>(num, fill, false);
  root.AddComponent<ProductUnlockProgressDialog>(frame.panel, progress, &gift->Object());
}

void BuildUnlockDialog(SceneObject& root) {
  kit::Stretch(root);
  SceneObject* panel = kit::Cover(root, "Root");
  // The title is drawn over the goods' picture, which fills the screen.
  auto* image = kit::Node(panel, "Goods", {0, 0, 720, 1280})->AddComponent<engine::RawImage>();
  // The picture covers the whole screen and would otherwise take touches.
  image->SetRaycastTarget(false);
  image->Object().SetActive(false);
  kit::Caption(panel, "Title", "Language2240", {0, -170, 640, 100, kit::Alignment::Top}, kit::Outlined(56, kit::kGold));
  // The button sits in a node of its own, which is what the dialog receives, so both can be shown
  // or moved as one.
  SceneObject* buttonNode = kit::Node(panel, "Receive", {0, -300, 360, 110});
  auto* receive = kit::Button(buttonNode, "Button", "Language2242", {0, 0, 360, 110});
  auto* dialog = root.AddComponent<ProductUnlockDialog>(panel, buttonNode, image);
  receive->onClick.AddListener(dialog, &ProductUnlockDialog::ClickReceive);
}

}  // namespace

// Has to run before any of these dialogs is opened, since they are looked up by path.
void RegisterWinDialogTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(RateUsBox::kPath, BuildRateUsBox);
  resources.RegisterTemplate(ProductUnlockProgressDialog::kPath, BuildProgressDialog);
  resources.RegisterTemplate(ProductUnlockDialog::kPath, BuildUnlockDialog);
  RegisterUnlockStage();
}

// On the victory panel: how far the next goods are.
void AddUnlockProgress(SceneObject& parent) {
  // ProgressBar sets this through its reference parameter, so it must run before the component is
  // added.
  engine::Text* num = nullptr;
  engine::Image* fill = ProgressBar(parent, num);
  parent.AddComponent<ProductUnlockProgressCom>(num, fill, true);
}

}  // namespace screens
