#pragma once
// Sells energy for gold, gives some for a rewarded video and offers unlimited-energy cash packs.
#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui/popup_content.h"
#include "shell/widgets/m_button.h"

namespace economy {

class EnergyBox final : public shell::PopupContent {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GeneralPopBox/GetEnergyBox";
  static constexpr int kPropEnergyTimePacks = 7;

  struct Parts {
    engine::Handle<engine::Text> goldTex, goldEnergyNumTex, adEnergyNumTex;
    engine::Handle<engine::SceneObject> adButton;
    engine::Handle<engine::Image> bg;
    engine::Handle<shell::MButton> btnAdv, btnBuy, btnClose;
    std::vector<engine::Handle<engine::SceneObject>> costItems;
  };

  explicit EnergyBox(Parts parts) : parts_(std::move(parts)) {}

  // Runs after energy was gained here.
  std::function<void()> CallBack;
  // Kept for the opener; the box opens the store itself when gold is short.
  std::function<void()> GoldInsufficientCall;

  void ClickBtnAdv(shell::MButton* = nullptr);
  void ClickBuy(shell::MButton* = nullptr);
  void ClickClose(shell::MButton* = nullptr);

  void OnCreated() override;
  void OnStarted() override;

  const Parts& GetParts() const { return parts_; }

 private:
  void OnVideo(const std::string& result);

  Parts parts_;
  bool done_ = false;
  bool waitingVideo_ = false;
};

// Opens it on the dialog layer.
EnergyBox* OpenEnergyBox(std::function<void()> callBack, std::function<void()> goldInsufficientCall);

}  // namespace economy
