#include "data/db.h"

#include "data/data_manager.h"
#include "data/records/all_records.h"
#include "data/store/assemble_db.h"
#include "engine/engine.h"
#include "engine/kv_store.h"
#include "engine/services.h"

namespace data {
namespace {

struct Records {
  // Made first, so that the registry outlives the stores.
  DataManager& manager = DataManager::I();
  // Keeps the records alive between a reload's emptying of the registry and the next Init.
  std::vector<std::shared_ptr<IAssembleDB>> stores;
#define DATA_RECORD_SLOT(Name) data::Name* Name = nullptr;
  DATA_RECORDS(DATA_RECORD_SLOT)
};

Records& LoadedRecords() {
  auto& records = engine::Service<Records>();
  if (records.stores.empty()) {
    DB::Init();
    records.manager.LoadLocalData();
  }
  return records;
}

}  // namespace

void DB::Init() {
  auto& records = engine::Service<Records>();
  if (!records.manager.DictCls().empty()) return;
#define DATA_CREATE_RECORD(Name) records.Name = records.manager.Create<data::Name>();
  DATA_RECORDS(DATA_CREATE_RECORD)
  records.stores = records.manager.DictCls();
  // A store that fell behind catches up with all of them at once, never with a part of a change.
  engine::Engine::Current().Store().SetRewrite([] { DataManager::I().RewriteLocalDataAll(); });
}

#define DATA_DEFINE_GETTER(Name) \
  data::Name& DB::Name() { return *LoadedRecords().Name; }
DATA_RECORDS(DATA_DEFINE_GETTER)

}  // namespace data
