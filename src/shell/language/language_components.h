#pragma once
// Components that apply a text key when they are created and again after every change of language.
// Add them after the label or image:  label->Object().AddComponent<LanguageText>("Language27");
#include <string>

#include "engine/scene_object.h"
#include "foundation/delegate.h"

namespace shell {

class LanguageBase : public engine::Component {
 public:
  using EventFunc = foundation::Delegate<void()>;

  explicit LanguageBase(std::string textKey = {}, bool applyAtOnce = true)
      : key(std::move(textKey)), bAwake(applyAtOnce) {}

  std::string key;
  const bool bAwake;

  // Sets the key and applies it.
  void SetContents(std::string textKey);
  // Replaces what a change of language does to this component.
  void SetEventFunc(EventFunc func);
  void RemoveFunc();
  void ExecuteEventFunc() const;

  void OnCreated() override;
  void OnDestroyed() override { RemoveFunc(); }

 protected:
  virtual void OnSet() {}

 private:
  EventFunc func_event_;
};

class LanguageText final : public LanguageBase {
 public:
  using LanguageBase::LanguageBase;

 private:
  void OnSet() override;
};

class LanguageImage final : public LanguageBase {
 public:
  using LanguageBase::LanguageBase;

 private:
  void OnSet() override;
};

// Keeps the current language's template as a child.
class LanguageTemplate final : public LanguageBase {
 public:
  explicit LanguageTemplate(std::string textKey = {}, engine::SceneObject* replaced = nullptr, bool applyAtOnce = true)
      : LanguageBase(std::move(textKey), applyAtOnce), targetNode(replaced) {}

  engine::Handle<engine::SceneObject> targetNode;

 private:
  void OnSet() override;
};

}  // namespace shell
