#pragma once
// What a screen of a game in another language than English shows past the language: a text that is the English
// entry of a key which the language words otherwise, a word that no language file holds, and a count badge that
// reads 0.
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/scene_object.h"
#include "shell/language/language_files.h"

namespace layout {

struct WordFinding {
  std::string templatePath;
  std::string node;  // the path from the checked root
  std::string text;
  std::string reason;

  std::string Describe() const;
};

class ShownWords {
 public:
  // `shown`: the table of the language the game shows; `english`: the one its texts must not come from.
  ShownWords(const shell::LanguageTable& shown, const shell::LanguageTable& english);

  // A text that is no word of a language (a player's name, a chat, a team's description): where it stands in a
  // shown text, its words are passed over.
  void AllowData(std::string text);

  // Why the text is not of the shown language; empty when it is.
  std::string Judge(const std::string& text) const;

  // The texts and badges shown below `root`, which stands on a root canvas and has been laid out.
  std::vector<WordFinding> Check(const engine::SceneObject& root, const std::string& templatePath) const;

 private:
  struct Pattern {
    std::string key;
    std::regex regex;
  };
  std::string JudgeLine(const std::string& line) const;

  std::set<std::string> shownTexts_;
  std::vector<Pattern> shownPatterns_;
  std::set<std::string> shownWords_;
  std::map<std::string, std::string> englishTexts_;  // text → key, for the keys the shown language words otherwise
  std::vector<Pattern> englishPatterns_;
  std::set<std::string> englishWords_;
  std::vector<std::string> data_;
};

}  // namespace layout
