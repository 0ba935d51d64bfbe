#pragma once
#include <string>

#include "data/store/dispatch_servlet.h"
#include "data/store/field.h"

namespace data {

// The registry of the player's records and the operations on all of them, and the client of the
// data service (sync/data_service.cpp).
class DataManager final : public IDispatchServlet {
 public:
  static DataManager& I();

  // The signed-in player's bearer token. Never log it.
  std::string sToken;

  void LoadLocalData();
  // Initial values, in memory only.
  void InitLocalDataAll();
  void DelLocalDataAll();
  void WriteLocalDataAll();

  // Without an address changes are queued and never sent.
  void SetUrl(std::string url) { urlHot_ = std::move(url); }
  // Signs in and loads that player's stored uploads; DequeueEanble starts sending them.
  void Logined(const std::string& token, const std::string& userId);
  // The service has refused the token: uploads wait for the next sign-in.
  bool TokenExpired() const { return tokenExpired_; }
  // Nobody is signed in, or a guest is whose token the service has refused, in this run or an earlier one.
  bool NeedsGuestSignIn() const;
  // CLearData, reported to analytics.
  void Logout();
  // Signs out of the data service.
  void CLearData();
  // Deletes the uploads that wait in local storage for that player.
  void ClearStoredQueues(const std::string& userId);
  // A game service's reply to a request sent with `token`: a 401 marks the token refused.
  void NoteReply(int code, const std::string& token);

  void DequeueEanble();
  void DequeueDisable();
  void UploadDataAllToRemote();
  // Nothing is sent that the local store may not hold: not while it is behind.
  bool CanPost() const override;
  // Every record and upload queue, written again: what the store's commits do while it is behind.
  void RewriteLocalDataAll();
  bool IsFetching() const override { return fetches_ > 0; }
  std::shared_ptr<engine::WebRequest> Post(const std::string& name, const DataInfo& batch,
                                           PostCallback callback) override;

  // Gets the save (record name -> the service's copy; possibly empty), or null after any failure.
  // Uploads wait for the reply: one that crossed the request would be neither in the save nor in the queue.
  using SaveCallback = std::function<void(const Json* save)>;
  std::shared_ptr<engine::WebRequest> HttpGet(SaveCallback callback);
  // Applies a fetched save over the local one and stores the result. Queued changes win over the save.
  void LoadRemoteData(const Json& save);
  // The service's save when signed in and reachable, else the local one; then the uploads start.
  void LoadData(std::function<void()> callback);

 private:
  std::string urlHot_;
  bool tokenExpired_ = false;
  int fetches_ = 0;
};

}  // namespace data
