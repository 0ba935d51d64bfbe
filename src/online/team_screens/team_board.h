#pragma once
// The team board: chat, join and leave entries, energy requests with their help buttons, and the ask button.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "foundation/http/server_data_root.h"
#include "online/team/team_records.h"
#include "online/team_screens/team_common.h"
#include "shell/language/filtered_ui.h"
#include "shell/widgets/m_button.h"

namespace online::TradeUnion {

using BoardInfo = BoardsInfo::BoardInfo;

void RegisterTeamBoardTemplates();

// "HH:MM:SS" with the whole hours.
std::string CountdownText(int seconds);
// The local entry of the player's own request, right after asking.
BoardInfo LocalEnergyRequest();
// Puts the entry on the cached board under its id.
void AddToCachedBoard(const BoardInfo& entry);

class ItemInBoard : public engine::Component {
 public:
  BoardInfoType infoType = BoardInfoType::Chat;
  float height = -1;
  BoardInfo boardInfo;

  virtual void Init(const BoardInfo* entry);
};

class ChatItemInBoard final : public ItemInBoard {
 public:
  struct ChatItemUI {
    engine::Handle<engine::Text> nameTex, contentTex, timeTex, _battlePassName;
    engine::Handle<shell::FilteredText> contentFilteredTex;
  };
  ChatItemUI itemsUI[2];  // [0] the player's own, [1] others'
  engine::Handle<engine::SceneObject> ownItem, otherItem;

  void Init(const BoardInfo* entry) override;
};

class JoinOrLeaveItemInBoard final : public ItemInBoard {
 public:
  engine::Handle<engine::Text> msgTex;
  engine::Handle<engine::Image> imageBg;
  engine::Color spriteBgs[2], textColors[2];

  void Init(const BoardInfo* entry) override;
};

class RequestItemInBoard final : public ItemInBoard {
 public:
  engine::Handle<engine::Text> _normalName, _battlePassName, _cellHeartProgressText;
  engine::Handle<shell::MButton> helpBtn;
  engine::Handle<engine::Image> _imageHeSay, _imageMeSay, _cellHeartProgress;
  engine::Color _battlePassSprite, _normalSprite;
  engine::Handle<engine::SceneObject> body;  // the bubble's contents, moved to the sender's side
  float bodyShift = 0;

  void OnDestroyed() override;
  void Init(const BoardInfo* entry) override;
  void Help(shell::MButton* = nullptr);
  // Past its end by the service's clock: it takes no more help.
  static bool HasEnded(const BoardInfo& entry);

 private:
  void OnHelp(const foundation::ServerDataRootBase& reply);
};

class RequestEnergyBtn final : public engine::Component {
 public:
  engine::Handle<shell::MButton> askBtn;
  engine::Handle<engine::SceneObject> canAskObj, noCanAskObj;
  engine::Handle<engine::Text> timeTex;
  std::function<void()> onAskEnergySuccess;

  void OnCreated() override;
  void OnDestroyed() override;
  void Init();
  void _ShowBtn(bool isInit, bool isCanClick);
  void Ask(shell::MButton* = nullptr);
  bool CanAsk() const { return askBtn && askBtn->Interactable(); }

 private:
  void GetLast();
  void GetGifts();
  void OnLast(const foundation::ServerDataRoot<ApplyEnergyInfo>& reply);
  void OnGifts(const foundation::ServerDataListRoot<EnergysInfo>& reply);
  void OnAsk(const foundation::ServerDataRootBase& reply);
  void Countdown(int seconds);

  engine::Tween requestingTw, energyTw, countdownTw;
};

class TeamBoard final : public engine::Component {
 public:
  static constexpr const char* kPath = "Prefabs/TradeUnion/TeamBoard";

  engine::Handle<engine::Image> TeamIcon;
  engine::Handle<engine::Text> TeamName, OnlineMemberCount, measureTex;
  engine::Handle<RequestEnergyBtn> requestEnergyBtn;
  engine::Handle<engine::InputField> chatInput;
  engine::Handle<shell::MButton> chatBtn;
  engine::Handle<engine::RecyclingList> pScroll;
  team::LoopTimer loopGetBoardsCallSeq;
  bool isDirectCallGetBoards = false;

  void OnCreated() override;
  void OnDestroyed() override;
  // Connects the parts; the template calls it once they are set.
  void Wire();
  void RemoveHandlers();
  void Show(bool isWait);
  void RefreshTeamUI();
  void RefreshList();
  void SendChat(const std::string& text);
  int RowCount() const { return static_cast<int>(boardInfos_.size()); }

 private:
  void OnBoards(const foundation::ServerDataListRoot<BoardsInfo>& reply);
  void OnChat(const foundation::ServerDataRootBase& reply);
  float HeightOf(int index);

  std::vector<BoardInfo> boardInfos_;
};

}  // namespace online::TradeUnion
