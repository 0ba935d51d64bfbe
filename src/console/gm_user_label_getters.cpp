/*
 * Keeps the console's user-label overrides in storage and feeds them to the label fetch.
 * SetGmUserLabel stores a text, and StoredOverrides hands it out through LabelOverridePort once
 * InstallLabelOverrides has provided the port. Storing or clearing alone does not refresh the
 * labels: RefreshLabels has to follow.
 */
#include "console/gm_user_label_getters.h"

#include <algorithm>

#include "console/gm_controller.h"
#include "data/labels/user_label_getters.h"
#include "data/labels/user_label_manager.h"
#include "data/ports/label_override_port.h"
#include "data/store/storage_mgr.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"

namespace console {
namespace {

using data::StorageMgr;

// Guards the store: a name outside the label list never gets a "GM_" entry.
bool IsLabel(const std::string& key) {
  const auto& labels = GMUserLabelGetters::UserLabels();
  return std::any_of(labels.begin(), labels.end(), [&](const auto& label) { return label.first == key; });
}

class StoredOverrides final : public data::LabelOverridePort {
 public:
  std::optional<std::string> StoredOverride(const std::string& field) const override {
    return GMUserLabelGetters::GetGmUserLabel(field);
  }
};

}  // namespace

const std::vector<std::pair<std::string, std::string>>& GMUserLabelGetters::UserLabels() {
  // Built on first use and then kept, so getters added later would not appear.
  static const std::vector<std::pair<std::string, std::string>> labels = [] {
    std::vector<std::pair<std::string, std::string>> list;
    for (const data::UserLabelGetter& getter : data::UserLabelGetters::Getters())
      list.emplace_back(getter.Field, getter.TypeName);
    return list;
  }();
  return labels;
}

bool GMUserLabelGetters::SetGmUserLabel(const std::string& key, const std::string& value) {
  if (!IsLabel(key)) return false;
  StorageMgr::SetString(kPrefix + key, value);
  return true;
}

void GMUserLabelGetters::ClearGmUserLabel() {
  // Deletes the entries of listed labels; other "GM_" keys stay.
  for (const auto& [name, type] : UserLabels()) StorageMgr::DelKey(kPrefix + name);
}

std::string GMUserLabelGetters::GetUserLabelsString() {
  std::string text;
  for (const auto& [name, type] : UserLabels()) text.append(name).append("|").append(type).append("\n");
  return text;
}

std::optional<std::string> GMUserLabelGetters::GetGmUserLabel(const std::string& key) {
  if (!StorageMgr::IsHave(kPrefix + key)) return std::nullopt;
  std::string value = StorageMgr::GetString(kPrefix + key);
  // Storing an empty text therefore has the effect of having no override.
  if (value.empty()) return std::nullopt;
  return value;
}

void GMUserLabelGetters::RefreshLabels() {
  // The order matters: the rule is matched against freshly fetched labels, and listeners hear of
  // the change when both are done.
  data::UserLabelGetters::Fetch();
  data::UserLabelManager::Instance().RefreshMatchedRule();
  foundation::DispatcherMgr::Emit(GMController::kOnUserLabelChange);
}

void InstallLabelOverrides() { engine::Provide<data::LabelOverridePort>(std::make_unique<StoredOverrides>()); }

}  // namespace console
