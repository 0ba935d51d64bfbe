/*
 * Draws a debug overlay with a master switch, a log panel, a saved text input and a frame rate,
 * provided a setting turns it on. OnFrame handles the toggle keys and the rate, then runs Draw
 * between the immediate GUI's Begin and End. The widgets share `index` as a layout cursor: Draw
 * sets it, and most widgets advance it. Log lines arrive through a listener into a bounded queue
 * behind a mutex, and ShowLogPanel copies them out while the panel is shown.
 */
#include "console/dev_assistant_gui.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace console {
namespace {

constexpr engine::Color kButtonBack{0.15f, 0.15f, 0.15f, 0.75f};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kFieldBack{1, 1, 1, 0.9f};

std::filesystem::path PersistentFile(const std::string& itemName) {
  return engine::Engine::Current().GetFolders().persistentData / itemName;
}

// A cell size: the screen over the count, 0 for none.
float Cell(float screen, int count) { return count == 0 ? 0.f : screen / static_cast<float>(count); }

engine::Key constexpr kToggleKeys[] = {engine::Key::Escape, engine::Key::Return, engine::Key::Space, engine::Key::Pause,
                                       engine::Key::Menu};

}  // namespace

void DevAssistantGUI::OnCreated() {
  // Any value but "1" removes the whole object. Callbacks that still arrive find `gui_` null and
  // return at once, which is why they test it.
  if (engine::Service<engine::Settings>().Get(kSetting) != "1") {
    Owner().Destroy(&Object());
    return;
  }
  gui_ = std::make_unique<engine::ImmediateGui>("DevAssistantCanvas");
  // The run's last log lines, for the log panel.
  logListener_ = engine::Log::AddListener([this](engine::LogType, const std::string& message, const std::string&) {
    // Guards the lines against a log call on another thread while ShowLogPanel reads them.
    const std::lock_guard lock(logMutex_);
    logLines_.push_back(message);
    if (logLines_.size() > kLogLines) logLines_.pop_front();
  });
  engine::SceneObject* panel = Owner().CreateObject("LogPanel", gui_->Root());
  panel->AddComponent<engine::Text>("", 20.f)->SetAlignment(engine::Alignment::BottomLeft);
  panel->SetActive(false);
  logPanel_ = panel;
}

void DevAssistantGUI::OnDestroyed() {
  // The listener captured `this`, so it must go before the object does; a negative id means there
  // is none to remove.
  if (logListener_ >= 0) engine::Log::RemoveListener(logListener_);
  logListener_ = -1;
  gui_.reset();
}

void DevAssistantGUI::OnStarted() {
  if (!gui_) return;
  const glm::vec2 screen = engine::UiScreenSize();
  x = Cell(screen.x, HorizontalCount);
  y = Cell(screen.y, VerticalCount);
  // x and y are the distance from cell to cell; 4 units less leaves a gap between neighbours.
  w = x - 4;
  h = y - 4;
  index = 0;
  fontStyle = {.fontSize = screen.x * 28 / 1080,
               .color = engine::Color::White(),
               .alignment = engine::Alignment::Center,
               .bold = true};
  fontStyle2 = {.fontSize = screen.x * 32 / 1080,
                .color = engine::Color::White(),
                .alignment = engine::Alignment::Left,
                .bold = true};
  dicString = ReadPairs(Static_ReadTxtFormUnity(kTextsFile));
  m_LastUpdateShowTime = Owner().Time().realtimeSinceStartup;
}

void DevAssistantGUI::OnFrame() {
  if (!gui_) return;
  const engine::Input& input = Owner().GetInput();
  for (const engine::Key key : kToggleKeys)
    if (input.KeyDown(key)) {
      isShow = !isShow;
      // One toggle per frame, or two keys pressed together would cancel out.
      break;
    }
  // Counted while hidden too, so the rate is current as soon as the overlay opens.
  ++m_FrameUpdate;
  const double now = Owner().Time().realtimeSinceStartup;
  if (now - m_LastUpdateShowTime >= m_UpdateShowDeltaTime) {
    // Divides by the time that really passed, not the nominal interval: 33 frames in 0.55 s give
    // 60.
    m_FPS = static_cast<float>(m_FrameUpdate / (now - m_LastUpdateShowTime));
    m_FrameUpdate = 0;
    m_LastUpdateShowTime = now;
  }
  if (!isShow) {
    gui_->Hide();
    // Hiding also switches the log panel off, and it stays off until its button is pressed again.
    if (logPanel_) logPanel_->SetActive(false);
    return;
  }
  gui_->Begin();
  Draw();
  gui_->End();
  ShowLogPanel();
}

void DevAssistantGUI::Draw() {
  index = 0;
  // Drawn before the test below, or there would be no button left to switch the rest back on.
  ButtonSwitch([this] { SwitchEnable(1); }, "开关", "");
  if (!GetEnable(1)) return;
  index = HorizontalCount;
  Button(
      [this] {
        if (logPanel_) logPanel_->SetActive(!logPanel_->ActiveSelf());
      },
      "开关Log", "");
  index = 2 * HorizontalCount;
  MyInput([](const std::string& text) { engine::Log::Info("DevAssistantGUI: " + text); }, "保存");
  // Label counts rows where Button counts cells, so this is the fourth row, below the input's.
  index = 3;
  Label(foundation::Format("FPS: {0:0.0}", m_FPS));
}

// Stands in the top row at half-cell steps and leaves `index` alone, unlike Button and Label.
void DevAssistantGUI::ButtonSwitch(const std::function<void()>& fun, const std::string& buttonDes,
                                   const std::string& log) {
  const float top = static_cast<float>(Owner().GetBackend().SafeAreaInsets().top);
  const engine::Rect rect{static_cast<float>(index) * x / 2, top, w / 2.5f, h};
  if (gui_->Button(rect, buttonDes, kYellow, fontStyle)) {
    fun();
    if (!log.empty()) engine::Log::Info(log);
  }
}

void DevAssistantGUI::Button(const std::function<void()>& fun, const std::string& buttonDes, const std::string& log) {
  const engine::Rect rect = getPos(index);
  if (gui_->Button(rect, "", kButtonBack)) {
    fun();
    if (!log.empty()) engine::Log::Info(log);
    return;
  }
  engine::ImmediateGui::Style style = fontStyle;
  style.color = colors[static_cast<std::size_t>(index % 5)];
  gui_->Label(rect, buttonDes, style);
  ++index;
}

bool DevAssistantGUI::GetEnable(int key) const {
  const auto found = enableList.find(key);
  return found != enableList.end() && found->second;
}

void DevAssistantGUI::SwitchEnable(int key) {
  // At most one key stays on. A key seen for the first time is added as on; a known one flips, so
  // a second press turns it off.
  for (auto& [other, on] : enableList)
    if (other != key) on = false;
  const auto [entry, added] = enableList.try_emplace(key, true);
  if (!added) entry->second = !entry->second;
}

void DevAssistantGUI::MyInput(const StringDelegate& fun, const std::string& buttonDes) {
  const int k = index;
  gui_->Box(getPos2(k), kButtonBack);
  // With 5 cells across, the input in the third row starts at cell 10 and its text is kept under
  // "11"; another layout reads another key. A key not yet there starts as an empty text.
  std::string& text = dicString[std::to_string(k + 1)];
  text = gui_->TextField(getPos(k + 1), text, fontStyle);
  const engine::Rect save = getPos(k + 3);
  if (gui_->Button(save, "", kButtonBack)) {
    SaveTexts();
    fun(text);
  }
  engine::ImmediateGui::Style style = fontStyle;
  style.color = colors[static_cast<std::size_t>((k + 3) % 5)];
  gui_->Label(save, buttonDes, style);
  index = k + 4;
}

void DevAssistantGUI::Label(const std::string& Des) {
  const float top = static_cast<float>(Owner().GetBackend().SafeAreaInsets().top);
  const engine::Rect rect{2, top + y * static_cast<float>(index), engine::UiScreenSize().x - 4, h};
  gui_->Box(rect, colors[static_cast<std::size_t>(index % 5)].WithAlpha(0.35f));
  gui_->Label(rect, "   " + Des, fontStyle2);
  ++index;
}

engine::Rect DevAssistantGUI::getPos(int cell) const {
  // No cells across: everything stands in the first column and row.
  const int column = HorizontalCount == 0 ? 0 : cell % HorizontalCount;
  const int row = HorizontalCount == 0 ? 0 : cell / HorizontalCount;
  const float top = static_cast<float>(Owner().GetBackend().SafeAreaInsets().top);
  return {x * static_cast<float>(column), top + y * static_cast<float>(row), w, h};
}

engine::Rect DevAssistantGUI::getPos2(int cell) const {
  engine::Rect rect = getPos(cell);
  const int column = HorizontalCount == 0 ? 0 : cell % HorizontalCount;
  rect.width = w * 2.8f;
  rect.x = w * 0.1f + x * static_cast<float>(column);
  return rect;
}

bool DevAssistantGUI::LogPanelShown() const { return logPanel_ && logPanel_->ActiveSelf(); }

void DevAssistantGUI::ShowLogPanel() {
  if (!LogPanelShown()) return;
  std::string text;
  {
    const std::lock_guard lock(logMutex_);
    for (const std::string& line : logLines_) text.append(line).append("\n");
  }
  engine::RectTransform& rt = logPanel_->MakeRect();
  const glm::vec2 screen = engine::UiScreenSize();
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  // Anchor and pivot are the top left corner, so five rows down is a negative y.
  rt.SetAnchoredPosition({4, -(y * static_cast<float>(4 + 1))});
  rt.SetSizeDelta({screen.x - 8, screen.y / 2});
  if (auto* label = logPanel_->GetComponent<engine::Text>()) label->SetText(text);
}

void DevAssistantGUI::SaveTexts() const {
  std::vector<std::string> lines;
  for (const auto& [key, value] : dicString) {
    lines.push_back(key);
    lines.push_back(value);
  }
  Static_SaveTxtFormUnity(kTextsFile, lines);
}

std::vector<std::string> DevAssistantGUI::Static_ReadTxtFormUnity(const std::string& itemName) {
  const auto text = engine::files::Read(PersistentFile(itemName));
  // A missing file, such as before the first save, gives an empty list.
  if (!text || text->empty()) return {};
  std::vector<std::string> lines = foundation::Split(*text, '\n');
  // Saving joins with "\r\n" while the split is at '\n', so the '\r' left at a line's end has to
  // be stripped.
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

void DevAssistantGUI::Static_SaveTxtFormUnity(const std::string& itemName, const std::vector<std::string>& lines) {
  const std::filesystem::path file = PersistentFile(itemName);
  if (!engine::files::Write(file, foundation::Join(lines, "\r\n"))) {
    engine::Log::Error("DevAssistantGUI: cannot write " + file.string());
    return;
  }
  // A failure to narrow the permissions is ignored, as the text is already written.
  std::error_code ignored;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
}

std::map<std::string, std::string> DevAssistantGUI::ReadPairs(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> pairs;
  // An odd last line has no value and is dropped: 5 lines give 2 pairs. For a repeated key the
  // later value wins.
  for (std::size_t n = 0; n + 1 < lines.size(); n += 2) pairs[lines[n]] = lines[n + 1];
  return pairs;
}

}  // namespace console
