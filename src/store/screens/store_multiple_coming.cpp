/*
 * Writes the configured store multiple plus one into the pop-up's text as it starts; the jump
 * first presses the home screen's shop button, then closes the pop-up.
 */
#include "store/screens/store_multiple_coming.h"

#include "data/config/cf_const.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/language/language_extend.h"

namespace store {

void StoreMultipleComing::OnStarted() {
  PopupContent::OnStarted();
  if (multiple_) shell::LanguageExtend::SetLBy(multiple_, data::cf_const::Instance().storeMultiple + 1);
}

void StoreMultipleComing::JumpStore(shell::MButton*) {
  if (screens::SceneMainBottom* bottom = screens::SceneMainBottom::instance()) bottom->ClickBtnShop();
  Close();
}

}  // namespace store
