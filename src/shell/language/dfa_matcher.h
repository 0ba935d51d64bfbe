#pragma once
// A trie of words over UTF-16 code units, searched for the longest match.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class DFAMatcher {
 public:
  // Both indices are inclusive.
  struct Result {
    int StartIndex;
    int EndIndex;
    bool operator==(const Result&) const = default;
  };

  // UTF-8 words; those that are empty or only spaces are skipped.
  void AddWords(const std::vector<std::string>& words);
  void AddWord(std::u16string_view word);
  // Fills the receiver with the non-overlapping matches; without one it stops at the first.
  bool MatchWord(std::u16string_view word, std::vector<Result>* receiver = nullptr) const;

 private:
  struct Record {
    std::map<char16_t, std::size_t> SubCharacters;  // indices into records_
    bool IsEnd = false;
  };

  // The end of the longest word that begins at start.
  std::optional<std::size_t> FindTail(std::u16string_view word, std::size_t start) const;

  std::vector<Record> records_ = std::vector<Record>(1);  // the first holds the roots
};

}  // namespace shell
