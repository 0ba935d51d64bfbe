/*
 * Ties a node's text key to the language manager: OnCreated applies the key and registers OnSet as
 * the handler, and OnDestroyed takes the handler away again.
 */
#include "shell/language/language_components.h"

#include <utility>

#include "engine/engine.h"
#include "engine/resources.h"
#include "shell/language/language_extend.h"

namespace shell {

void LanguageBase::OnCreated() {
  if (bAwake) OnSet();
  SetEventFunc({this, &LanguageBase::OnSet});
}

void LanguageBase::SetContents(std::string textKey) {
  key = std::move(textKey);
  OnSet();
}

void LanguageBase::SetEventFunc(EventFunc func) {
  // The old delegate must leave the manager before it is overwritten, since removal finds it by
  // comparison.
  RemoveFunc();
  func_event_ = std::move(func);
  if (func_event_) LanguageManager::Instance().AddEventHandler(func_event_);
}

void LanguageBase::RemoveFunc() {
  if (auto* manager = engine::FindService<LanguageManager>(); manager && func_event_)
    manager->RemoveEventHandler(func_event_);
  func_event_ = nullptr;
}

void LanguageBase::ExecuteEventFunc() const {
  // Runs a copy, so the function may replace or remove the handler while it is being called.
  if (const EventFunc func = func_event_; func && !func.Expired()) func();
}

void LanguageText::OnSet() { LanguageExtend::SetLBy(Object().GetComponent<engine::Text>()); }

void LanguageImage::OnSet() { LanguageExtend::SetLBy(Object().GetComponent<engine::Image>()); }

void LanguageTemplate::OnSet() {
  // The new instance is created before the old node is destroyed; without a template the old node
  // stays.
  if (const auto found = LanguageManager::Instance().GetTemplate(key))
    Owner().DestroyImmediate(std::exchange(targetNode, found->Instantiate(&Object())).Get());
}

}  // namespace shell
