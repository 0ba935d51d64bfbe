/*
 * Lets the player type a new name, checks it, and then takes the gold and stores the name.
 * RankNameDialog keeps the checked text in user_name and its price in renameCostGold; OK hands
 * both, with the caller's OK callback, to MakeSureRenameDialog, which checks again before it pays.
 * The templates have to be registered before either Show, since the dialogs are built from them by
 * path. Nothing is saved until the second dialog's OK.
 */
#include "online/rank/rank_name_dialog.h"

#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/tmp.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/service_limits.h"
#include "online/rank/name_refusals.h"
#include "online/rank/rank_manager.h"
#include "shell/kit/kit.h"
#include "shell/language/text_filter.h"
#include "shell/ports/store_port.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/scene_mgr.h"

namespace online {
namespace {

namespace kit = shell::kit;
using data::DB;
using engine::SceneObject;
using kit::Tone;

constexpr auto kBottom = kit::Alignment::Bottom;
constexpr std::size_t kMaxNameCodePoints = foundation::service_limits::kPlayerName;

int Gold() { return DB::Bag().GetProp(data::PropID::Money); }

// The tip for a name that cannot be: one the service refuses, or a blocked word; null for a good one.
const char* NameRefusal(const std::string& name) {
  // The service's rule comes first, so a name that breaks both rules gets the service's tip.
  if (const char* key = PlayerNameRefusal(name)) return key;
  return shell::TextFilterCenter::Default().CheckWord(name) ? "Language153" : nullptr;
}

// The price shows on a gold plate; a free rename shows the button's caption.
void PriceParts(SceneObject& button, engine::Handle<SceneObject>& goldObj, engine::Handle<engine::Text>& goldText,
                engine::Handle<SceneObject>& captionObj, const char* captionKey) {
  // Both the gold plate and the caption are built; ShowPrice later shows one of them. Find below
  // relies on the name given here.
  goldText = kit::Counter(&button, "Gold", kit::Icon::Coin, {0, 0, 160, 56});
  goldObj = button.Find("Gold");
  captionObj = &kit::Caption(&button, "Caption", captionKey, {0, 0, 260, 70}, kit::Outlined(32))->Object();
}

// Builds the parts and fills the handles, but leaves the listeners to RankNameDialog::OnStarted.
void BuildNameDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2430", {600, 520});
  auto* dialog = root.AddComponent<RankNameDialog>(frame.panel);
  kit::Caption(frame.panel, "Tip", "Language2431", {0, -130, 520, 60, kit::Alignment::Top}, {28});
  dialog->nameInputField =
      kit::Input(frame.panel, "NameInput", "Language2432", {0, -230, 480, 80, kit::Alignment::Top});
  // The box stops at the same length that the service's limit sets, so a name typed here is not
  // too long for it.
  dialog->nameInputField->SetCharacterLimit(static_cast<int>(kMaxNameCodePoints));
  dialog->okButton = kit::Button(frame.panel, "Ok", "", {0, 90, 300, 96, kBottom}, Tone::Green);
  // The button's own text is hidden, as the gold plate or the caption from PriceParts takes its
  // place.
  kit::TextOf(dialog->okButton.Get())->Object().SetActive(false);
  PriceParts(dialog->okButton->Object(), dialog->goldTextObj, dialog->goldText, dialog->okButtonTextObj,
             "Language2415");
  dialog->closeBtn = frame.close;
}

// Unlike the entry dialog, this one gets its listeners here and OnStarted adds none. Adding them
// there as well would handle each click twice.
void BuildMakeSureDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2433", {560, 460});
  auto* dialog = root.AddComponent<MakeSureRenameDialog>(frame.panel);
  dialog->newNameText = kit::Label(frame.panel, "NewName", "", {0, -160, 480, 70, kit::Alignment::Top}, {36});
  shell::MButton* ok = kit::Button(frame.panel, "Ok", "", {0, 90, 300, 96, kBottom}, Tone::Green);
  kit::TextOf(ok)->Object().SetActive(false);
  PriceParts(ok->Object(), dialog->goldTextObj, dialog->goldText, dialog->okButtonTextObj, "Language2415");
  ok->onClick.AddListener(dialog, &MakeSureRenameDialog::OkButtonClick);
  dialog->closeBtn = frame.close;
  frame.close->onClick.AddListener(dialog, &MakeSureRenameDialog::ClickClose);
}

// A price above 0 shows the plate, and 0 or less the caption, so the two never show together.
// Missing parts are skipped.
void ShowPrice(int price, const engine::Handle<SceneObject>& goldObj, const engine::Handle<engine::Text>& goldText,
               const engine::Handle<SceneObject>& captionObj) {
  if (goldObj) goldObj->SetActive(price > 0);
  if (captionObj) captionObj->SetActive(price <= 0);
  if (goldText) goldText->SetText(std::to_string(price));
}

}  // namespace

void RegisterRankNameTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(RankNameDialog::kPath, BuildNameDialog);
  resources.RegisterTemplate(MakeSureRenameDialog::kPath, BuildMakeSureDialog);
}

// With prices {0, 100, 200}, count 1 costs 100 and count 5 is held to the last index, 2, and costs
// 200. Counts of 0 or less return before the cast, which would turn a negative one into a huge
// index.
int RenameCostGold(int renameCount) {
  if (renameCount <= 0) return 0;
  const auto& prices = data::ConfigManager::GetConfigOrEmpty<data::CommonConst>().ResetNameCostGold;
  // Must come before size() - 1 below, which would wrap around for an empty list.
  if (prices.empty()) {
    engine::Log::Error("CommonConst: ResetNameCostGold is empty; a rename is free");
    return 0;
  }
  return prices[std::min(static_cast<std::size_t>(renameCount), prices.size() - 1)];
}

void RankNameDialog::Show(Callback closeCallback, Callback okCallback) {
  auto* dialog = shell::SceneMgr::AddTopNode<RankNameDialog>(kPath);
  // When no dialog could be added, neither callback is kept or called.
  if (!dialog) return;
  dialog->func_callback_close = std::move(closeCallback);
  dialog->func_callback_ok = std::move(okCallback);
}

void RankNameDialog::OnStarted() {
  DialogShow::OnStarted();
  if (okButton) okButton->onClick.AddListener(this, &RankNameDialog::OnOkButtonClick);
  if (closeBtn) closeBtn->onClick.AddListener(this, &RankNameDialog::OnCloseButtonClick);
  if (nameInputField) nameInputField->onEndEdit.AddListener(this, &RankNameDialog::End_Value);
  SetRenameGold();
}

void RankNameDialog::SetRenameGold() {
  // A name that the service came to refuse is replaced for free.
  renameCostGold = DB::Account().HasRefusedName() ? 0 : RenameCostGold(DB::Tmp().RenameCount());
  // The price is worked out once, at the start, and the same number goes on to the confirmation,
  // so both dialogs show the same price.
  ShowPrice(renameCostGold, goldTextObj, goldText, okButtonTextObj);
  // With a price of 100, 99 gold greys the button and 100 does not. A free rename leaves it usable
  // whatever the player holds.
  if (okButton && renameCostGold > 0 && Gold() < renameCostGold) okButton->SetInteractable(false);
}

void RankNameDialog::End_Value(const std::string& text) {
  engine::Log::Info("文本内容:" + text);
  // A text of blanks comes back as typed, so it is refused with a tip. An empty one gives no tip,
  // and OK then does nothing.
  user_name = TypedName(text);
  if (!user_name.empty()) Refuse(NameRefusal(user_name));
}

void RankNameDialog::OnNameValidation(bool valid) {
  if (!valid) Refuse("Language153");
}

// Clearing user_name is what stops the rename, since OnOkButtonClick returns on an empty name;
// clearing the box keeps what is shown in step with it.
void RankNameDialog::Refuse(const char* reason) {
  if (!reason) return;
  shell::ShowMsgTip(reason);
  user_name.clear();
  if (nameInputField) nameInputField->SetText("");
}

void RankNameDialog::OnOkButtonClick(shell::MButton*) {
  if (OkGrey() || user_name.empty()) return;
  MakeSureRenameDialog::Show(user_name, renameCostGold, func_callback_ok);
  // Emptied before closing, so that the caller's close callback can't run for a player who goes on
  // to the confirmation.
  func_callback_close = nullptr;
  ClickClose();
}

void RankNameDialog::OnCloseButtonClick(shell::MButton*) { ClickClose(); }

void MakeSureRenameDialog::Show(const std::string& newName, int costGold, Callback okCallback) {
  auto* dialog = shell::SceneMgr::AddTopNode<MakeSureRenameDialog>(kPath);
  if (!dialog) return;
  // These are set after the dialog is made, so OnStarted, which shows them, has to run after
  // AddTopNode returns.
  dialog->newName_ = newName;
  dialog->renameCostGold_ = costGold;
  dialog->okCallBack_ = std::move(okCallback);
}

void MakeSureRenameDialog::OnStarted() {
  DialogShow::OnStarted();
  if (newNameText) newNameText->SetText(newName_);
  ShowPrice(renameCostGold_, goldTextObj, goldText, okButtonTextObj);
}

void MakeSureRenameDialog::OkButtonClick(shell::MButton*) {
  if (done_) return;
  if (const char* reason = PlayerNameRefusal(newName_)) return shell::ShowMsgTip(reason);
  // The gold is counted again at the moment of paying. Too little opens the store and leaves this
  // dialog open with done_ unset, so OK can be pressed again afterwards.
  if (renameCostGold_ > 0 && Gold() < renameCostGold_) {
    engine::Service<shell::StorePort>().PopStoreDialog(false, false);
    return;
  }
  // Set after the checks and before the payment: a second click can't pay twice, and a refused one
  // can still be repeated.
  done_ = true;
  // Both values are read before SetName, because they describe the state before this rename; the
  // first one is tracked with Times 0.
  const int times = DB::Tmp().RenameCount();
  const bool replacesRefused = DB::Account().HasRefusedName();
  {
    // The gold and the new name reach the disk together or not at all.
    const auto together = data::StorageMgr::Together();
    DB::Bag().Modify(data::PropID::Money, -renameCostGold_, "NameCustom");
    // Tracked before SetName, as NameBefore is read from the account.
    engine::Service<data::AnalyticsPort>().Track("Name_Custom", {{"NameBefore", DB::Account().GetName()},
                                                                 {"NamePresent", newName_},
                                                                 {"Times", times},
                                                                 {"CustomType", renameCostGold_ > 0 ? "Gold" : "Free"}});
    DB::Account().SetName(newName_);
    DB::Account().SetIsEditorName(true);
    // Replacing a refused name leaves the count alone, so it doesn't raise the price of the next
    // rename.
    if (!replacesRefused) DB::Tmp().SetRenameCount(times + 1);
  }
  // From here on the new name is read back from the account, by this call and by UploadStarRank,
  // so both must stay after SetName.
  engine::Service<data::AnalyticsPort>().UserSet({{"nickname", DB::Account().GetName()}});
  // The star boards show the new name now, not after the next level: a player on them uploads it.
  if (DB::User().SumStar() > 0) RankManager::I().UploadStarRank();
  // The OK callback takes the place of the close callback and so has to be set before ClickClose.
  func_callback_close = okCallBack_;
  ClickClose();
  foundation::DispatcherMgr::Emit("Update_User_Name");
}

}  // namespace online
