/*
 * Collects values under path keys and writes them into a record through its JSON form. Adding,
 * modifying and writing all go through one list, in which EntryOf keeps a single entry per key.
 * Save empties that list and hands each entry to Apply, which reads the record, replaces the
 * addressed value, writes the record back and then reports the change.
 */
#include "foundation/helpers/data_buffer_pool.h"

#include <algorithm>
#include <utility>

#include "foundation/text/parse.h"
#include "foundation/text/strings.h"

namespace foundation {
namespace {

using Json = DataBuffer::Json;

constexpr std::string_view kElementMark = ".|";
constexpr std::string_view kIntListElement = "|List<int>-";

// Null when the path leads nowhere.
Json* Resolve(Json& root, std::string_view path) {
  Json* node = &root;
  for (const std::string& segment : Split(path, '.')) {
    if (segment.starts_with(kIntListElement)) {
      const auto index = TryParseInt(segment.substr(kIntListElement.size()));
      if (!node->is_array() || !index || *index < 0 || std::cmp_greater_equal(*index, node->size())) return nullptr;
      node = &(*node)[*index];
    } else {
      // Tested first, since operator[] would add a missing key to the object.
      if (!node->contains(segment)) return nullptr;
      node = &(*node)[segment];
    }
  }
  return node;
}

}  // namespace

DataBuffer::Entry& DataBuffer::EntryOf(const std::string& key) {
  const auto found = std::ranges::find(entries_, key, &Entry::key);
  return found != entries_.end() ? *found : entries_.emplace_back(Entry{key, {}, {}, {}});
}

void DataBuffer::Add(const std::string& key, Json value, std::optional<std::string> alias) {
  Entry& entry = EntryOf(key);
  entry.value = std::move(value);
  entry.alias = alias.value_or(name_ + "." + key);
}

void DataBuffer::Add(const std::string& key, Json value, std::function<void()> callback) {
  Add(key, std::move(value), std::string());
  EntryOf(key).callback = std::move(callback);
}

void DataBuffer::ModifyInt(const std::string& key, int value, std::optional<std::string> alias) {
  Json root = ReadRoot();
  // The lookup makes an entry with a null value when none is buffered, and null sends the read to
  // the record. With 5 in the record, adding 3 buffers 8, and adding 2 after that buffers 10.
  const Json& buffered = EntryOf(key).value;
  const Json* current = buffered.is_null() ? Resolve(root, key) : &buffered;
  Add(key, (current && current->is_number() ? current->get<int>() : 0) + value, std::move(alias));
}

void DataBuffer::Write(const std::string& key, Json value) {
  Add(key, std::move(value));
  Save();
}

void DataBuffer::Save() {
  if (entries_.empty()) return;
  if (callback_init) callback_init();
  // The list is emptied before the loop, so a value added by a callback waits for the next Save.
  for (const Entry& entry : std::exchange(entries_, {})) {
    Apply(entry);
    if (entry.callback) entry.callback();
  }
  if (callback_send) callback_send();
}

void DataBuffer::Apply(const Entry& entry) {
  Json root = ReadRoot();
  Json* target = Resolve(root, entry.key);
  if (!target) return;
  *target = entry.value;
  WriteRoot(root);
  // "a.b.|List<int>-2" reports the field "a.b" with its whole list; a key without the mark is its
  // own field.
  const std::string field = entry.key.substr(0, entry.key.find(kElementMark));
  if (callback_add) callback_add(field, *Resolve(root, field), entry.alias, entry.value);
}

}  // namespace foundation
