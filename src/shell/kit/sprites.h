#pragma once
// The game's UI pictures. They are painted when first drawn and shared from then on.
#include "engine/ui/sprite.h"
#include "shell/kit/palette.h"

namespace shell::kit {

// clang-format off
enum class Icon {
  // Coloured pictures.
  Coin, Coins, Star, StarEmpty, Heart, HeartBroken, HeartEndless, Clock, Hint, Freeze, Magic, Refresh, ExtraTime,
  ShoppingCar, StarDouble, AdFree, Revive, Hand, Lock, Gift, Chest, ChestOpen, Pig, Trophy, Key, Flame, Skull, Tick,
  // White symbols, for buttons or for tinting.
  Pause, Play, Close, Check, Plus, Video, Gear, Sound, Music, Vibration, Home, Replay, Arrow /* points right */,
  Info, Question, Slash /* lay over a symbol that is off */,
  // White shapes and lights, for tinting.
  Circle, Ring, Glow, Rays, Sparkle, Spinner,
};
// clang-format on

// Nine-sliced backgrounds.
enum class Skin {
  Dialog,   // cream with a blue rim
  Card,     // white, raised
  Well,     // sand, sunken: an area inside a dialog
  Plate,    // dark, translucent, fully rounded: behind counters and bars
  Bubble,   // white with a dark rim: tips
  Rounded,  // plain white, for tinting
  Pill,     // plain white and fully rounded, for tinting
  Frost,    // icy edges around a clear middle
};

engine::SpritePtr SpriteOf(Icon icon);
engine::SpritePtr SpriteOf(Skin skin);
engine::SpritePtr ButtonSprite(Tone tone);
engine::SpritePtr RoundButtonSprite(Tone tone);
engine::SpritePtr BarSprite(Tone tone);

// Makes "Sprites/Icon/prop<id>" and "Sprites/UI/<Icon name>" load as engine::Sprite resources.
void RegisterSprites();

}  // namespace shell::kit
