/*
 * Looks up a component's key through the LanguageBase on its node, fetches the entry from
 * LanguageManager and applies it to the label or image.
 */
#include "shell/language/language_extend.h"

#include "engine/resources.h"
#include "shell/language/language_components.h"

namespace shell {
namespace {

LanguageBase* BaseOf(const engine::Component* component) {
  return component ? component->Object().GetComponent<LanguageBase>() : nullptr;
}

}  // namespace

std::string LanguageExtend::KeyOf(const engine::Component* component) {
  const LanguageBase* base = BaseOf(component);
  return base ? base->key : std::string();
}

void LanguageExtend::SetLBy(engine::Image* image) {
  // A null image yields an empty key, which a table could contain, so the image is checked as well
  // as the entry.
  const LanguageData* data = LanguageManager::Instance().GetLanguageDataByKey(KeyOf(image));
  if (!data || !image) return;
  image->SetSprite(engine::Service<engine::Resources>().Load<engine::Sprite>("Language/Picture/" + data->value));
  image->SetNativeSize();
}

void LanguageExtend::SetLBaseKey(engine::Text* text, const std::string& key) {
  // Only stores the key; the label keeps its old text until the entry is next applied.
  if (LanguageBase* base = BaseOf(text)) base->key = key;
}

void LanguageExtend::SetLEvent(engine::Text* text, LanguageManager::EventFunc callback) {
  // The callback takes the place of the component's own OnSet, so it must refresh the label itself
  // after a change of language.
  if (LanguageBase* base = BaseOf(text)) base->SetEventFunc(std::move(callback));
}

void LanguageExtend::ExecuteLEvent(engine::Text* text) {
  if (LanguageBase* base = BaseOf(text)) base->ExecuteEventFunc();
}

void LanguageExtend::_SetLanguageText(engine::Text* text, const LanguageData& data, Params param) {
  if (!text) return;
  // Without arguments the value is not formatted, so a "{0}" in it is shown as it stands.
  text->SetText(param.empty() ? data.value : foundation::FormatList(data.value, param));
  if (data.fontSize != -1) text->SetFontSize(static_cast<float>(data.fontSize));
  if (data.fontIndex != -1) text->SetFont(LanguageManager::Instance().font.GetFont(data.fontIndex));
}

}  // namespace shell
