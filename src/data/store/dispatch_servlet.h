#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class WebRequest;
}

namespace data {

struct DataInfo;
class IAssembleDB;
template <class T>
class AssembleDB;

// The registry of the records' store objects, with the sign-in state that they consult.
class IDispatchServlet {
 public:
  IDispatchServlet() = default;
  IDispatchServlet(const IDispatchServlet&) = delete;
  IDispatchServlet& operator=(const IDispatchServlet&) = delete;
  virtual ~IDispatchServlet() = default;

  bool bLogined = false;
  std::string sUid;

  // Gets the request and the reply's code, which is -1 without a readable reply.
  using PostCallback = std::function<void(const engine::WebRequest&, int code)>;
  // Whether an upload has any chance of being accepted.
  virtual bool CanPost() const = 0;
  // Whether the save is being fetched; uploads wait meanwhile.
  virtual bool IsFetching() const = 0;
  // Sends one batch of the named record.
  virtual std::shared_ptr<engine::WebRequest> Post(const std::string& name, const DataInfo& batch,
                                                   PostCallback callback) = 0;

  // Makes and registers a record and its store (needs assemble_db.h); null when the name is taken.
  template <class T>
  T* Create(const std::string& name = "") {
    auto store = std::make_shared<AssembleDB<T>>(*this, name);
    return Register(store) ? &store->D() : nullptr;
  }

  // The stores in registration order.
  const std::vector<std::shared_ptr<IAssembleDB>>& DictCls() const { return stores_; }
  IAssembleDB* Find(std::string_view name) const;
  // Empties the registry. DB keeps its records alive until the next DB::Init.
  void ClearRecords() { stores_.clear(); }

 private:
  bool Register(std::shared_ptr<IAssembleDB> store);

  std::vector<std::shared_ptr<IAssembleDB>> stores_;
};

}  // namespace data
