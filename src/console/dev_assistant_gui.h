#pragma once
// The developer overlay: a switch row, a button for a panel of the last log lines, a frame-rate meter and text
// rows saved in the file "dicString". It removes itself when created unless the setting DevOverlay is "1".
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/rect.h"
#include "engine/ui/immediate_gui.h"

namespace console {

class DevAssistantGUI final : public engine::Component {
 public:
  static constexpr const char* kSetting = "DevOverlay";
  static constexpr const char* kTextsFile = "dicString";
  static constexpr std::size_t kLogLines = 12;

  using StringDelegate = std::function<void(const std::string&)>;

  void ButtonSwitch(const std::function<void()>& fun, const std::string& buttonDes, const std::string& log);
  void Button(const std::function<void()>& fun, const std::string& buttonDes, const std::string& log);
  bool GetEnable(int index) const;
  void SwitchEnable(int index);
  void MyInput(const StringDelegate& fun, const std::string& buttonDes);
  void Label(const std::string& Des);
  engine::Rect getPos(int index) const;
  engine::Rect getPos2(int index) const;

  // The lines of a file in the persistent data folder; none when it is missing.
  static std::vector<std::string> Static_ReadTxtFormUnity(const std::string& itemName);
  // Joined by "\r\n", replacing the file at once; only the player may read it.
  static void Static_SaveTxtFormUnity(const std::string& itemName, const std::vector<std::string>& lines);
  // Key and value lines in turn; an odd last line is left out.
  static std::map<std::string, std::string> ReadPairs(const std::vector<std::string>& lines);

  bool IsShow() const { return isShow; }
  float FPS() const { return m_FPS; }
  const std::map<std::string, std::string>& Texts() const { return dicString; }
  bool LogPanelShown() const;
  engine::ImmediateGui* Gui() const { return gui_.get(); }

  int HorizontalCount = 4;
  int VerticalCount = 35;

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Draw();
  void SaveTexts() const;
  void ShowLogPanel();

  int i = 0;
  engine::Handle<engine::SceneObject> logPanel_;
  double m_LastUpdateShowTime = 0;
  double m_UpdateShowDeltaTime = 0.5;
  int m_FrameUpdate = 0;
  float m_FPS = 0;
  float x = 0, y = 0, w = 0, h = 0;
  int index = 0;
  std::map<int, bool> enableList;
  engine::ImmediateGui::Style fontStyle, fontStyle2;
  bool isShow = true;
  std::map<std::string, std::string> dicString;
  std::array<engine::Color, 5> colors{engine::Color::White(), engine::Color(1, 0.92f, 0.016f), engine::Color(0, 1, 1),
                                      engine::Color(0, 1, 0), engine::Color(1, 0.7f, 0)};

  std::unique_ptr<engine::ImmediateGui> gui_;
  int logListener_ = -1;
  mutable std::mutex logMutex_;
  std::deque<std::string> logLines_;
};

}  // namespace console
