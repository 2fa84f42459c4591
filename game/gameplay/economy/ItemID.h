#pragma once

#include <array>

#include "game/framework/persist/EnumNames.h"

// The item ids. A balance is stored under its item's name ("Coin", "Diamond"). Ship ids 10001..10050
// are items too (a ship's level is its id minus 10000) but have no member here.
enum class ItemID : int {
  Coin = 1001,
  Diamond = 1002,
  // Seconds of the current coin income, paid as coins.
  CoinPerPower = 1003,
  GiftBox = 3001,
  BigGiftBox = 3002,
  // The multiplier of the next free-spin prize.
  FreeSpinMul = 3003,
  // One random ship from the gift-box roll.
  RadomCannon = 3004,
  // Paid by a rewarded video; a price kind only.
  Video = 9000,
};

constexpr std::array<EnumMember<ItemID>, 8> EnumMembers(ItemID) {
  return {{{ItemID::Coin, "Coin"},
           {ItemID::Diamond, "Diamond"},
           {ItemID::CoinPerPower, "CoinPerPower"},
           {ItemID::GiftBox, "GiftBox"},
           {ItemID::BigGiftBox, "BigGiftBox"},
           {ItemID::FreeSpinMul, "FreeSpinMul"},
           {ItemID::RadomCannon, "RadomCannon"},
           {ItemID::Video, "Video"}}};
}
