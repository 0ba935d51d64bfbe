/*
 * Stores words as a trie in one vector, where children are indices, and scans a text by trying
 * FindTail from each position that no earlier match has covered.
 */
#include "shell/language/dfa_matcher.h"

#include "shell/language/utf16.h"

namespace shell {

void DFAMatcher::AddWords(const std::vector<std::string>& words) {
  for (const std::string& word : words)
    if (word.find_first_not_of(' ') != std::string::npos) AddWord(ToUtf16(word));
}

void DFAMatcher::AddWord(std::u16string_view word) {
  if (word.empty()) return;
  std::size_t node = 0;
  for (char16_t unit : word) {
    // A new child gets the index that the next record will have, so equality with the size below
    // means it was just inserted and its record must be appended.
    node = records_[node].SubCharacters.try_emplace(unit, records_.size()).first->second;
    if (node == records_.size()) records_.emplace_back();
  }
  records_[node].IsEnd = true;
}

std::optional<std::size_t> DFAMatcher::FindTail(std::u16string_view word, std::size_t start) const {
  std::optional<std::size_t> end;
  const Record* node = &records_.front();
  for (std::size_t i = start; i < word.size(); ++i) {
    const auto child = node->SubCharacters.find(word[i]);
    if (child == node->SubCharacters.end()) break;
    node = &records_[child->second];
    // The walk goes on after a hit: with "ab" and "abcd" stored, "abcx" still ends at 1.
    if (node->IsEnd) end = i;
  }
  return end;
}

bool DFAMatcher::MatchWord(std::u16string_view word, std::vector<Result>* receiver) const {
  if (receiver) receiver->clear();
  for (std::size_t position = 0; position < word.size(); ++position) {
    const auto end = FindTail(word, position);
    if (!end) continue;
    if (!receiver) return true;
    receiver->push_back({static_cast<int>(position), static_cast<int>(*end)});
    // The loop's increment then steps past the match.
    position = *end;
  }
  return receiver && !receiver->empty();
}

}  // namespace shell
