#pragma once
// Where the shelves of a stage stand. A layout is a JSON file in assets/models/shelves/:
//
//   {"Scale": 1.2, "Shelves": [{"X": -2.4, "Y": 0}, {"X": 2.4, "Y": 0, "Type": "Single", "Size": 3}]}
//
// X and Y place the middle of a shelf's board. Its other keys are those of ShelfPlace, with the same defaults, but
// for Order, which defaults to the position in the list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/shelves/shelf_place.h"

namespace engine {
class SceneObject;
}

namespace puzzle {

struct ShelfLayout {
  static constexpr std::string_view kBundle = "models/shelves/";

  struct Shelf {
    ShelfPlace Place;
    float X = 0;
    float Y = 0;
  };

  float Scale = 1;
  std::vector<Shelf> Shelves;  // by Order

  // A fault is logged with the file's name and the key.
  static std::optional<ShelfLayout> Parse(std::string_view text, const std::string& fileName);
  // Makes every layout file loadable as a ShelfLayout and as the template of its shelf model.
  static void RegisterLoaders();

  // Adds one cell per shelf, with its woodwork and its ShelfPlaceHolder.
  void BuildModel(engine::SceneObject& root) const;
};

}  // namespace puzzle
