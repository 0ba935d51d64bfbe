#pragma once
// Reconciles the save that a sign-in has fetched with the data on the device. It answers the global
// message "LoginFinishReadData", whose argument is the save as a data::Json.
#include "data/sync/online_records.h"
#include "foundation/singletons/node_singleton.h"

namespace data {

class LoginFinishListen final : public foundation::NodeSingleton<LoginFinishListen> {
 public:
  void LoginFinishReadData(const Json& save);

 private:
  void Init() override;
  // Makes the device's data the player's save.
  static void UploadDoc();
  void DownloadDoc(const Json& save);
  void AskPlayer();
  void TakeServerCopy() const;

  OnlineRecords online_;
};

}  // namespace data
