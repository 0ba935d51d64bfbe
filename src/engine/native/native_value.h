#pragma once
// What crosses the native bridge: none, texts, numbers, booleans, JSON objects and native objects.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::native {

class NativeObject;

// JSON that keeps the order of its keys.
using Json = nlohmann::ordered_json;

// An "org.json.JSONObject".
struct JsonObject {
  Json value = Json::object();
};

using Value =
    std::variant<std::monostate, std::string, int64_t, double, bool, JsonObject, std::shared_ptr<NativeObject>>;
using Args = std::vector<Value>;
using Method = std::function<Value(const Args&)>;

// The argument at `index` when it holds a T; otherwise the fallback.
template <class T>
T Arg(const Args& args, std::size_t index, T fallback = T{}) {
  if (index < args.size())
    if (const T* value = std::get_if<T>(&args[index])) return *value;
  return fallback;
}

// An object of a native class: methods called by name.
class NativeObject {
 public:
  explicit NativeObject(std::string className) : className_(std::move(className)) {}

  const std::string& ClassName() const { return className_; }
  void Define(const std::string& method, Method body) { methods_[method] = std::move(body); }
  const Method* Find(const std::string& method) const {
    const auto it = methods_.find(method);
    return it == methods_.end() ? nullptr : &it->second;
  }

 private:
  std::string className_;
  std::map<std::string, Method> methods_;
};

}  // namespace engine::native
