/*
 * Builds one online record for each of the device's stores and copies single ones back on request,
 * so Of, which looks a record up without a check, depends on the constructor having run with the
 * stores loaded.
 */
#include "data/sync/online_records.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/store/assemble_db.h"

namespace data {
namespace {

// Older clients stored this counter as a flag.
Json Upgraded(const std::string& name, Json copy) {
  constexpr const char* kField = "pigBankIsFullShowed";
  // A stored true and a stored false both become 0; a number is left as it is.
  if (name == "Other" && copy.contains(kField) && copy[kField].is_boolean()) copy[kField] = 0;
  return copy;
}

}  // namespace

OnlineRecords::OnlineRecords(const Json& save) {
  for (const auto& store : DataManager::I().DictCls()) {
    const std::string& name = store->sDBName;
    records_[name] = store->CreateOnline(save.contains(name) ? Upgraded(name, save[name]) : Json::object());
  }
}

void OnlineRecords::OnlineToLocal(std::string_view name) const {
  IAssembleDB* store = DataManager::I().Find(name);
  const auto online = records_.find(name);
  // An unknown name, or an object made by the default constructor, leaves the device's record
  // untouched.
  if (!store || online == records_.end()) return;
  store->SetData(*online->second);
  store->WriteLocalData();
}

}  // namespace data
