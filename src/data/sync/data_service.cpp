// The data manager's side of the data service: sign-in state, requests and whole-save operations.
#include "data/data_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/ports/sign_in_port.h"
#include "data/records/account.h"
#include "data/store/assemble_db.h"
#include "data/store/storage_mgr.h"
#include "data/sync/http_manager.h"
#include "data/sync/upload_queue.h"
#include "engine/app_version.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/web/wire_json.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/reply_envelope.h"
#include "foundation/http/service_code.h"
#include "foundation/logging/redaction.h"
#include "foundation/text/format.h"

namespace data {
namespace {

using engine::Log;
using engine::WebRequest;
using engine::WebResponse;
using foundation::RedactedBody;
namespace service_code = foundation::service_code;

// The refused token itself stays stored, so that the next start goes on queueing its player's changes.
constexpr const char* kTokenRefusedKey = "DataManager.tokenRefused";

engine::HttpHeaders Headers(const std::string& token) {
  return {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}};
}

}  // namespace

// The user id is set before the queues start, since each one is opened for that user. The stored
// refusal mark is left alone here: a new token has proved nothing until NoteReply sees a
// successful reply to it.
void DataManager::Logined(const std::string& token, const std::string& userId) {
  bLogined = true;
  tokenExpired_ = false;
  sToken = token;
  sUid = userId;
  for (const auto& store : DictCls()) store->Uploads().InitQueueDispatch(sUid);
  engine::Service<AnalyticsPort>().UserSet({{"loginuser", DB::Account().LoginPlatform()}});
}

// True without a sign-in, and also when the service refused the token while no platform is signed
// in. A refused token of a platform account gives false. The refusal is read from the store, so
// the answer holds after a restart too.
bool DataManager::NeedsGuestSignIn() const {
  if (!bLogined) return true;
  return StorageMgr::IsHave(kTokenRefusedKey) &&
         engine::Service<SignInPort>().GetPlatformID() == SignInPort::kNoPlatform;
}

void DataManager::Logout() {
  CLearData();
  engine::Service<AnalyticsPort>().UserSet({{"loginuser", std::string("null")}});
}

void DataManager::DequeueEanble() {
  for (const auto& store : DictCls()) store->Uploads().DequeueEanble();
}

void DataManager::DequeueDisable() {
  // Without a sign-in the queues are left as they are; DequeueEanble has no such condition.
  if (!bLogined) return;
  for (const auto& store : DictCls()) store->Uploads().DequeueDisable();
}

void DataManager::UploadDataAllToRemote() {
  for (const auto& store : DictCls()) store->UploadDataAllToRemote();
}

void DataManager::ClearStoredQueues(const std::string& userId) {
  for (const auto& store : DictCls()) store->Uploads().Clear(userId);
}

std::shared_ptr<WebRequest> DataManager::Post(const std::string& name, const DataInfo& batch, PostCallback callback) {
  Json changes = Json::object();
  // The record name goes in front of the upload key: "prop.Money" in a batch posted for "Bag"
  // becomes "Bag.prop.Money".
  for (const auto& [key, value] : batch.data) changes[name + "." + key] = value;
  std::string body = engine::wire_json::Dump(changes);

  // The token is copied when the request is made, because sToken may belong to another sign-in by
  // the time the reply comes. The handler also holds `this`, so the manager must outlive the
  // request.
  auto request = HttpManager::Post(urlHot_, [this, token = sToken, callback = std::move(callback)](
                                                const WebRequest& done, const WebResponse* response) {
    if (response) Log::Info("-----DataManager Post callback:" + RedactedBody(response->text));
    const int code = foundation::ReadEnvelope(response).code;
    // Runs before the callback, so the callback already finds tokenExpired_ set if this reply
    // refused the token.
    NoteReply(code, token);
    callback(done, code);
  });
  request->SetHeaders(Headers(sToken));
  request->SetHeader("client-version", engine::kAppVersion);
  // The body has to be logged before it is moved into the request.
  Log::Info("======DataManager Post send:" + RedactedBody(body));
  request->SetBody(std::move(body));
  request->Send();
  return request;
}

std::shared_ptr<WebRequest> DataManager::HttpGet(SaveCallback callback) {
  auto request = HttpManager::Get(
      urlHot_, [this, token = sToken, callback = std::move(callback)](const WebRequest&, const WebResponse* response) {
        if (response) Log::Info("-----DataManager HttpGet callback:" + RedactedBody(response->text));
        Json save;
        // `save` stays null unless the envelope hands over data, which is how a success code
        // without a save is recognised below.
        const int code = foundation::ReadEnvelope(response, [&](const Json& data) { save = data; }).code;
        NoteReply(code, token);
        const bool success = code == service_code::kSuccess;
        if (success && !save.is_object()) Log::Error("The data service's \"data\" is not a save");
        // Lowered before the callback and DequeueEanble run, so both find this fetch no longer
        // counted.
        --fetches_;
        // The pointer refers to a local of this handler, so the callback must copy what it wants
        // to keep. A failed request and a reply without a save both give null.
        if (callback) callback(success && save.is_object() ? &save : nullptr);
        // Comes after the callback, so that the loaded save is applied before the queues are
        // enabled.
        DequeueEanble();
      });
  // Counted before Send, so the count is right however soon the handler runs.
  ++fetches_;
  request->SetHeaders(Headers(sToken));
  request->Send();
  return request;
}

// A refusal of an earlier sign-in's token says nothing about the present one.
void DataManager::NoteReply(int code, const std::string& token) {
  // Once a refusal is noted, further replies to the same token change nothing: several requests
  // refused together give one message, and a late success does not remove the stored mark.
  if (!bLogined || token != sToken || tokenExpired_) return;
  if (code == service_code::kSuccess && StorageMgr::IsHave(kTokenRefusedKey)) StorageMgr::DelKey(kTokenRefusedKey);
  if (code != service_code::kTokenInvalid) return;
  tokenExpired_ = true;
  // Stored before the message goes out, so a listener that asks NeedsGuestSignIn gets the new
  // answer.
  StorageMgr::SetBool(kTokenRefusedKey, true);
  Log::Error("The data service no longer accepts the sign-in; uploads wait for the next one");
  foundation::DispatcherMgr::Emit("Data_TokenRefused");
}

void DataManager::LoadRemoteData(const Json& save) {
  // A start that found the restored level but the initial bag would not restore again.
  const auto together = StorageMgr::Together();
  for (const auto& store : DictCls()) {
    // Local values are read first and the save's are laid over them. A store the save does not
    // name keeps its local values and is not written back.
    store->ReadLocalData();
    if (!save.contains(store->sDBName)) continue;
    store->ReadRemoteData(save[store->sDBName]);
    store->WriteLocalData();
  }
}

void DataManager::LoadData(std::function<void()> callback) {
  Log::Info(foundation::Format("=======LoadData this.bLogined:{0}", bLogined));
  const auto apply = [this, callback = std::move(callback)](const Json* save) {
    // A signed-out start, a failed fetch and a reply without a save all arrive as null and load
    // the local data instead.
    save ? LoadRemoteData(*save) : LoadLocalData();
    if (callback) callback();
    DequeueEanble();
  };
  // When signed in, `callback` runs from the reply's handler; otherwise it has run before LoadData
  // returns.
  if (bLogined) {
    HttpGet(apply);
  } else {
    apply(nullptr);
  }
}

}  // namespace data
