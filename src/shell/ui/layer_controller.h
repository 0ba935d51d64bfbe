#pragma once
// What happens to the contents of a layer when one arrives or is closed.
#include <vector>

#include "shell/ui/layer_content.h"

namespace shell {

class LayerManager;

class LayerControllerBase {
 public:
  virtual ~LayerControllerBase() = default;

  LayerManager* Manager() const { return manager_; }
  int Layer() const { return layer_; }

  virtual void OnNewContent(LayerContent* content) = 0;
  virtual void CloseCurrent() = 0;
  virtual void CloseContent(LayerContent* content) = 0;
  virtual void CloseAll() = 0;
  virtual int ContentCount() const = 0;
  virtual LayerContent* CurrentContent() const = 0;

 protected:
  // Nothing for a content that is already gone.
  static void Dismiss(const engine::Handle<LayerContent>& content);
  void RaiseAdded(LayerContent* content);
  void RaiseClosed();

 private:
  friend class LayerManager;
  LayerManager* manager_ = nullptr;
  int layer_ = 0;
};

// One content at a time: a new one closes the old one.
class DefaultLayerController final : public LayerControllerBase {
 public:
  void OnNewContent(LayerContent* content) override;
  void CloseCurrent() override;
  void CloseContent(LayerContent* content) override;
  void CloseAll() override { CloseCurrent(); }
  int ContentCount() const override { return current_ ? 1 : 0; }
  LayerContent* CurrentContent() const override { return current_.Get(); }

 private:
  engine::Handle<LayerContent> current_;
};

// A stack: a new content hides the one below, which shows again when the new one closes.
class StackLayerController final : public LayerControllerBase {
 public:
  void OnNewContent(LayerContent* content) override;
  void CloseCurrent() override;
  void CloseContent(LayerContent* content) override;
  void CloseAll() override;
  int ContentCount() const override { return static_cast<int>(contentStack_.size()); }
  LayerContent* CurrentContent() const override { return contentStack_.empty() ? nullptr : CurrentContentUnsafe(); }

  int CurrentContentIndex() const { return ContentCount() - 1; }
  LayerContent* CurrentContentUnsafe() const { return contentStack_.back().Get(); }

 private:
  std::vector<engine::Handle<LayerContent>> contentStack_;  // bottom first
};

}  // namespace shell
