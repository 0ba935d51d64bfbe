#pragma once
// The shape of every kind of goods, and the colours they share.
#include "engine/scene3d/shapes.h"

namespace engine::art {

inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kCream = 0xFFF3DC;
inline constexpr uint32_t kInk = 0x2B2233;
inline constexpr uint32_t kRed = 0xEE2B35;
inline constexpr uint32_t kOrange = 0xFF8A14;
inline constexpr uint32_t kYellow = 0xFFD426;
inline constexpr uint32_t kLeafGreen = 0x4CC437;
inline constexpr uint32_t kBlue = 0x2A86F5;
inline constexpr uint32_t kBark = 0x7A4622;

// Packaged goods.
Shape Cola();
Shape Milk();
Shape Juice();
Shape Jam();
Shape Coffee();
Shape Soap();
Shape Potion();

// Fruit and plants.
Shape Apple();
Shape Cactus();
Shape Pineapple();
Shape Grapes();
Shape Watermelon();
Shape Carrot();
Shape Mushroom();

// Snacks.
Shape Donut();
Shape IceCream();
Shape Cheese();
Shape Cupcake();
Shape Fries();

// Toys and presents.
Shape Duck();
Shape Teddy();
Shape Gift();
Shape Rocket();
Shape Penguin();
Shape RewardBox();

}  // namespace engine::art
