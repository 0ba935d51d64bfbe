#pragma once
// Small hand-made stages for the model's tests. Goods are written as letters: 'A' is kind 1, 'B' kind 2, and so on;
// a lower-case letter is a question-mark block of that kind and '.' a free place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "data/db.h"
#include "data/records/user.h"
#include "foundation/text/format.h"
#include "levelbot/model_controller.h"
#include "puzzle/shelves/common_shelf.h"
#include "puzzle/shelves/single_push_shelf.h"
#include "puzzle/stash/common_stash.h"
#include "puzzle/tables/level_data_const.h"
#include "puzzle/tables/level_view_const.h"
#include "support/config_fixture.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace puzzle_test {

using namespace puzzle;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::EditConfig;
using testing_support::InstallConfig;

inline constexpr float kLandingTime = 0.5f;
inline constexpr float kCollectingTime = 0.4f;

inline char Letter(const Product* product) {
  if (!product) return '.';
  return static_cast<char>((product->IsQuestionMark() ? 'a' : 'A') + product->ID() - 1);
}

inline std::string Letters(const ProductList& products) {
  std::string text;
  for (const Product* product : products) text += Letter(product);
  return text;
}

// Hands its goods out in the order they were put in.
class OrderedStash : public CommonStash {
 public:
  void AddProduct(Product* product) override { products_.push_back(product); }
};

class PuzzleTest : public testing::Test {
 protected:
  PuzzleTest() {
    std::string kinds;
    for (int id = 1; id <= 26; ++id) kinds += foundation::Format("{0},,3,,0,1\n", id);
    InstallConfig<ProductDataConfig>(kinds);
    EditConfig<LevelViewConst>().ProductWaitingDestroyTime = kLandingTime;
    EditConfig<LevelViewConst>().ProductCollectingDuration = kCollectingTime;
    data::DB::User().SetMaxPassedLevel(1);
  }

  static const ProductData* Kind(char letter) {
    return data::ConfigManager::GetConfig<ProductDataConfig>()->GetRowData(std::toupper(letter) - 'A' + 1);
  }
  static Product* Make(StashBase& stash, char letter) {
    return stash.MakeProduct(Kind(letter), std::islower(letter) ? ProductExtra::QuestionMarkBlock : ProductExtra::None);
  }
  // One place per letter: 'C' a common shelf of three places, a digit one of that many, 's' a single-push shelf.
  static std::vector<ShelfPlace> Places(std::string_view shelves) {
    std::vector<ShelfPlace> places;
    for (const char c : shelves) {
      places.push_back({.Size = std::isdigit(c) ? (c - '0') * kPlaceSize : 9,
                        .Type = c == 's' ? ShelfType::Single : ShelfType::Common});
    }
    return places;
  }

  // The row plans nothing until a test gives it a TotalProductCount.
  LevelData& AddStage(std::string_view shelves, std::string_view stashed = {}) {
    LevelData& row = rows.emplace_back();
    StageInfo& stage = stages.emplace_back();
    stage.LevelData = &row;
    stage.Places = Places(shelves);
    stage.Stash = std::make_shared<OrderedStash>();
    for (const char letter : stashed) stage.Stash->AddProduct(Make(*stage.Stash, letter));
    stage.QuestionMarkBlockRule = std::make_shared<OutQuestionMarkBlockRule>(1, false, row);
    return row;
  }
  void Start() {
    controller.reset();
    game = std::make_shared<Game>(std::exchange(stages, {}));
    game->InitSetTime(100);
    controller.emplace(game);
  }
  // A one-stage game with these shelves, each "front/back" or "front"; one that starts with 's' is single-push.
  void Deal(const std::vector<std::string>& shelves, std::string_view stashed = {}) {
    std::string kinds;
    for (const std::string& text : shelves)
      kinds += text[0] == 's' ? 's' : static_cast<char>('0' + text.substr(0, text.find('/')).size());
    AddStage(kinds, stashed);
    Start();
    for (std::size_t i = 0; i < shelves.size(); ++i) Put(static_cast<int>(i), shelves[i]);
  }
  void Put(int shelf, std::string_view text) {
    const bool single = text.starts_with('s');
    bool front = true;
    int tile = 0;
    for (const char letter : text.substr(single)) {
      if (letter == '/') {
        front = false;
        tile = 0;
        continue;
      }
      if (letter != '.' && single) Single(shelf).AddProduct(front, Make(Stash(), letter));
      if (letter != '.' && !single) Common(shelf).AddProduct(tile, Make(Stash(), letter), front);
      tile += kPlaceSize;
    }
  }

  ShelfBase& Shelf(int index) const { return *game->Level().Shelves()[index]; }
  CommonShelf& Common(int index) const { return dynamic_cast<CommonShelf&>(Shelf(index)); }
  SinglePushShelf& Single(int index) const { return dynamic_cast<SinglePushShelf&>(Shelf(index)); }
  StashBase& Stash() const { return game->Level().Stash(); }
  Product* At(int shelf, int place) const { return Shelf(shelf).GetProductWithIndex(place * kPlaceSize); }
  // A common shelf's tiles as "front/back".
  std::string Text(int shelf) const {
    std::string text;
    for (const bool front : {true, false}) {
      for (int tile = 0; tile < Shelf(shelf).Size(); tile += kPlaceSize)
        text += Letter(Common(shelf).GetProducts(front)[tile]);
      if (front) text += '/';
    }
    return text;
  }

  bool Drop(Product* product, int shelf, int place) {
    return controller->Drop({product, &Shelf(shelf), place * kPlaceSize});
  }
  void Wait(double seconds) { engine->Step(seconds); }

  // Notes each event of the class in `events`, as `describe` words it.
  template <class E, class Describe>
  void Record(Describe describe) {
    subscriber.Subscribe<E>([this, describe](const E& event) { events.push_back(describe(event)); });
  }
  template <class E>
  void Note(std::string name) {
    Record<E>([name](const E&) { return name; });
  }
  template <class E>
  void NoteProduct(std::string name) {
    Record<E>([name](const E& event) { return name + " " + Letter(event.Product()); });
  }

  testing_support::HeadlessEngine engine;
  testing_support::LogCapture log;
  std::deque<LevelData> rows;
  std::vector<StageInfo> stages;
  std::shared_ptr<Game> game;
  std::optional<levelbot::ModelController> controller;
  std::vector<std::string> events;
  foundation::EventSubscriber subscriber;
};

}  // namespace puzzle_test
