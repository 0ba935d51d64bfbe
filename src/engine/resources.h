#pragma once
// Resources by path: Service<Resources>(). A missing one is logged by path and reads as null.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class SceneObject;

// A recipe for a node tree. The builder fills a root that stays inactive until it returns, so
// OnCreated runs as each component is added and OnActivated once the whole tree stands.
class Template {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
  const std::string& Name() const { return name_; }
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

class Resources {
 public:
  // Answers the bytes of a file-backed resource, or nothing when it has no such path.
  using ByteSource = std::function<std::optional<std::string>(const std::string& path)>;
  // Makes the resource of a path, or null; most read it with ReadBytes.
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

  // The template's root is named after the path's last segment.
  void RegisterTemplate(const std::string& path, Template::Builder builder);
  SceneObject* Instantiate(const std::string& path, SceneObject* parent = nullptr);
  // The paths of the templates that are registered or were loaded, in order.
  std::vector<std::string> TemplatePaths() const;

  template <class T>
  void Register(const std::string& path, std::shared_ptr<T> resource) {
    kinds_[typeid(T)].loaded[path] = std::move(resource);
  }
  // Loaders are asked in the order added for paths not registered; what they make is kept.
  template <class T>
  void AddLoader(Loader<T> loader) {
    kinds_[typeid(T)].loaders.emplace_back(std::move(loader));
  }
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Lookup(typeid(T), path, true));
  }
  // As Load, without the log entry.
  template <class T>
  std::shared_ptr<T> TryLoad(const std::string& path) {
    return std::static_pointer_cast<T>(Lookup(typeid(T), path, false));
  }

  // The registered resource, or a fresh one from the loaders that is not kept here; null without a log entry.
  std::shared_ptr<void> Make(std::type_index type, const std::string& path);

  void SetByteSource(ByteSource source) { byteSource_ = std::move(source); }
  std::optional<std::string> ReadBytes(const std::string& path) const;

 private:
  struct Kind {
    std::map<std::string, std::shared_ptr<void>> loaded;
    std::vector<Loader<void>> loaders;
  };
  std::shared_ptr<void> Lookup(std::type_index type, const std::string& path, bool logMissing);

  std::map<std::type_index, Kind> kinds_;
  ByteSource byteSource_;
};

}  // namespace engine
