/*
 * Reads shelf layouts from JSON and builds scene models from them. Parse checks the values and
 * sorts the shelves, turning a failed check into a logged error and an empty result.
 * RegisterLoaders puts it behind the resource service twice: one loader yields the layout itself,
 * the other wraps that layout in a template whose instances are filled by BuildModel.
 */
#include "puzzle/building/shelf_layout.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/art/shelf_art.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "foundation/text/format.h"
#include "puzzle/model/product.h"
#include "puzzle/shelves/shelf_place_holder.h"

namespace puzzle {
namespace {

using nlohmann::json;

constexpr int kMaxShelfSize = 90;

void Require(bool valid, const std::string& key) {
  if (!valid) throw std::invalid_argument("bad value of " + key);
}

// A missing key gives the fallback, but a present one that is not a number throws, so a quoted "3"
// is rejected. Read as an int, a fraction is cut off: 3.7 becomes 3.
template <class T>
T Number(const json& object, const std::string& key, T fallback) {
  const auto value = object.find(key);
  if (value == object.end()) return fallback;
  Require(value->is_number(), key);
  return value->get<T>();
}

ShelfLayout::Shelf ReadShelf(const json& entry, int position) {
  Require(entry.is_object(), "Shelves");
  ShelfLayout::Shelf shelf;
  shelf.X = Number(entry, "X", 0.f);
  shelf.Y = Number(entry, "Y", 0.f);

  ShelfPlace& place = shelf.Place;
  // Kept as a JSON value, so that a number or null here fails the check below with the key's name
  // instead of a conversion error.
  const json type = entry.value("Type", json("Common"));
  Require(type == "Common" || type == "Single", "Type");
  place.Type = type == "Single" ? ShelfType::Single : ShelfType::Common;
  place.Size = Number(entry, "Size", place.Size);
  // The width in BuildModel is the product of Size and TileWidth; these two checks keep it above
  // zero.
  Require(place.Size >= kPlaceSize && place.Size <= kMaxShelfSize, "Size");
  place.TileWidth = Number(entry, "TileWidth", place.TileWidth);
  Require(place.TileWidth > 0, "TileWidth");
  place.Order = Number(entry, "Order", position);
  place.Group = Number(entry, "Group", place.Group);
  place.MoveGroup = Number(entry, "MoveGroup", place.MoveGroup);
  place.ZRandom = Number(entry, "ZRandom", place.ZRandom);
  return shelf;
}

}  // namespace

std::optional<ShelfLayout> ShelfLayout::Parse(std::string_view text, const std::string& fileName) {
  try {
    const json document = json::parse(text);
    ShelfLayout layout;
    layout.Scale = Number(document, "Scale", layout.Scale);
    Require(layout.Scale > 0, "Scale");
    // The presence test must come first: indexing a const JSON object with a missing key is
    // undefined.
    Require(document.contains("Shelves") && document["Shelves"].is_array(), "Shelves");
    for (const json& entry : document["Shelves"])
      layout.Shelves.push_back(ReadShelf(entry, static_cast<int>(layout.Shelves.size())));
    // Stable, so shelves of equal Order keep their place in the list. Three shelves of which the
    // second sets Order 5 have orders 0, 5 and 2 and end up as first, third, second.
    std::ranges::stable_sort(layout.Shelves, {}, [](const Shelf& shelf) { return shelf.Place.Order; });
    return layout;
  } catch (const std::exception& error) {
    engine::Log::Error(foundation::Format("Shelf layout {0}: {1}", fileName, error.what()));
    return std::nullopt;
  }
}

void ShelfLayout::RegisterLoaders() {
  auto& resources = engine::Service<engine::Resources>();
  resources.AddLoader<ShelfLayout>([&resources](const std::string& path) -> std::shared_ptr<ShelfLayout> {
    const std::optional<std::string> text = resources.ReadBytes(path);
    std::optional<ShelfLayout> layout = text ? Parse(*text, path) : std::nullopt;
    return layout ? std::make_shared<ShelfLayout>(std::move(*layout)) : nullptr;
  });
  resources.AddLoader<engine::Template>([&resources](const std::string& path) -> std::shared_ptr<engine::Template> {
    // Paths outside the bundle yield null here, as do layouts that fail to load.
    const auto layout = path.starts_with(kBundle) ? resources.TryLoad<ShelfLayout>(path) : nullptr;
    if (!layout) return nullptr;
    // The template is named by the path without the bundle prefix. The lambda shares ownership of
    // the layout, which therefore lives as long as the template can still build from it.
    return std::make_shared<engine::Template>(path.substr(kBundle.size()),
                                              [layout](engine::SceneObject& root) { layout->BuildModel(root); });
  });
}

void ShelfLayout::BuildModel(engine::SceneObject& root) const {
  root.GetTransform().SetLocalScale(glm::vec3(Scale));
  for (const Shelf& shelf : Shelves) {
    const float width = static_cast<float>(shelf.Place.Size) * shelf.Place.TileWidth;
    engine::SceneObject* cell = root.AddChild("Cell");
    cell->GetTransform().SetLocalPosition({shelf.X, shelf.Y, 0.f});
    engine::art::AddShelfCubby(*cell, width);
    engine::SceneObject* marker = cell->AddChild("PlaceHolder");
    // X is the middle of the shelf, so the marker goes back half a width to its left end: Size 3
    // with TileWidth 0.8 is 2.4 wide and puts it at -1.2.
    marker->GetTransform().SetLocalPosition({-width / 2, 0.f, 0.f});
    marker->AddComponent<ShelfPlaceHolder>(shelf.Place);
  }
}

}  // namespace puzzle
