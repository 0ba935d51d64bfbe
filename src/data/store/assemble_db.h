#pragma once
#include <map>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "data/store/record.h"

namespace data {

class IDispatchServlet;
class UploadQueue;

// The store object of one record: owns it, writes its changes through to the key-value store and
// hands those of server-kept fields to the upload.
class IAssembleDB {
 public:
  IAssembleDB(const IAssembleDB&) = delete;
  IAssembleDB& operator=(const IAssembleDB&) = delete;
  virtual ~IAssembleDB();

  const std::string sDBName;

  Record& GetData() const { return *data_; }
  const std::type_info& GetClsType() const {
    const Record& data = *data_;
    return typeid(data);
  }
  // A record of the same class with its initial values and no store link.
  virtual std::unique_ptr<Record> Create() const = 0;

  // Writes a changed field through. Fields that are never stored are not uploaded either.
  void Save(std::string_view field);
  // The same for `key` = "field" or "field.entry": the whole field is stored, `value` is uploaded.
  void Save(const std::string& key, const Json& value);
  // Stores and uploads a count under a key of its own, whatever the flags.
  void SaveForced(const std::string& key, int value);
  // Store a field, or a value under a key of its own, with no upload. An unknown field is passed over.
  void Write(std::string_view field);
  template <class T>
  void Write(std::string_view key, const T& value) {
    CodecOf<T>().Store(LocalKey(key), &value);
  }
  // Reads one field from local storage again.
  void ReadValue(std::string_view field);
  // "Record.key"
  std::string LocalKey(std::string_view key) const;

  void InitData() {
    data_->InitData();
    data_->unreadablePeriods_.clear();
  }
  void ReadLocalData();
  void WriteLocalData();
  // Keeps the keys of Permanent fields.
  void DelLocalData();
  // Takes the server-kept fields of another record of this class, in memory only.
  void SetData(const Record& other);

  // Puts a change into the open upload batch while a player is signed in.
  void Send(const std::string& key, const Json& value);
  // The open upload batch.
  const std::map<std::string, Json>& DataCache() const;
  // Puts every server-kept field into it.
  void UploadDataAllToRemote();
  UploadQueue& Uploads() const { return *uploads_; }

  // The service's copy of the record with the queued changes laid over it.
  std::string GetRemoteDataToString(Json serverCopy) const;
  // A stand-alone record read from that. Fields that the copy lacks have their initial values.
  std::unique_ptr<Record> CreateOnline(const Json& serverCopy) const;
  // Takes its server-kept fields, in memory only.
  void ReadRemoteData(const Json& serverCopy);

 protected:
  IAssembleDB(IDispatchServlet& dispatch, std::unique_ptr<Record> data, const std::string& name);

 private:
  void Write(const FieldInfo& field);
  // The unreadable entries of a grant field whose content they left unknown; nothing when it is known.
  std::optional<std::vector<std::string>> Read(const FieldInfo& field);

  std::unique_ptr<Record> data_;
  std::unique_ptr<UploadQueue> uploads_;
};

template <class T>
class AssembleDB final : public IAssembleDB {
 public:
  // An empty name stands for the record's own.
  AssembleDB(IDispatchServlet& dispatch, const std::string& name)
      : IAssembleDB(dispatch, std::make_unique<T>(), name) {}

  T& D() const { return static_cast<T&>(GetData()); }
  std::unique_ptr<Record> Create() const override { return std::make_unique<T>(); }
};

}  // namespace data
