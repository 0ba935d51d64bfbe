// A record store's handling of the service's copy of its record.
#include "data/store/assemble_db.h"
#include "data/sync/upload_queue.h"
#include "engine/log.h"
#include "engine/web/wire_json.h"
#include "foundation/logging/redaction.h"

namespace data {

void IAssembleDB::UploadDataAllToRemote() { uploads_->Send(data_->RemoteToJson().get<Changes>()); }

std::string IAssembleDB::GetRemoteDataToString(Json serverCopy) const {
  uploads_->LayOver(serverCopy);
  return engine::wire_json::Dump(serverCopy);
}

std::unique_ptr<Record> IAssembleDB::CreateOnline(const Json& serverCopy) const {
  const bool readable = serverCopy.is_object();
  const Json copy = readable ? engine::wire_json::Parse(GetRemoteDataToString(serverCopy)) : serverCopy;
  std::unique_ptr<Record> online = Create();
  // Where the copy turns out to be malformed the device's value stays, never the initial one.
  for (const FieldInfo& field : data_->Fields())
    if (!copy.is_object() || copy.contains(field.name)) field.codec.Copy(field.In(*data_), field.In(*online));
  online->FromJson(copy);
  return online;
}

void IAssembleDB::ReadRemoteData(const Json& serverCopy) {
  engine::Log::Info("============ReadRemoteData " + foundation::RedactedBody(engine::wire_json::Dump(serverCopy)));
  SetData(*CreateOnline(serverCopy));
}

}  // namespace data
