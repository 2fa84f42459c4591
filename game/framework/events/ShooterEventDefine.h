/*
 * Gives posters and listeners one shared set of compile-time names for the bus. Inheriting from
 * the base makes the ad events reachable through this type too, so a listener table can mix both
 * kinds. The dispatcher finds listeners by the text and not by the constant, so two constants with
 * equal text would share one listener list.
 */
#pragma once

#include <string_view>

#include "game/framework/events/EventDefine.h"

// Names of the game's events; each name equals its constant's name.
struct ShooterEventDefine : EventDefine {
  static constexpr std::string_view BUY_SHIP = "BUY_SHIP";
  static constexpr std::string_view BUY_TECH = "BUY_TECH";
  // These three carry a ShipArgs; ON_SHIP_DRAG_END carries nothing.
  static constexpr std::string_view ON_SHIP_DRAG_BEGIN = "ON_SHIP_DRAG_BEGIN";
  static constexpr std::string_view ON_SHIP_DRAG_END = "ON_SHIP_DRAG_END";
  static constexpr std::string_view ON_SHIP_DRAG_RECYCLE_ENTER = "ON_SHIP_DRAG_RECYCLE_ENTER";
  static constexpr std::string_view ON_SHIP_DRAG_RECYCLE_LEAVE = "ON_SHIP_DRAG_RECYCLE_LEAVE";
  static constexpr std::string_view LOGIN_SUCCESS = "LOGIN_SUCCESS";
  static constexpr std::string_view UPDATE_USER_INFO = "UPDATE_USER_INFO";
  static constexpr std::string_view DISCOVER_NEW_SHIP = "DISCOVER_NEW_SHIP";
  static constexpr std::string_view SHOW_LANDING_DIALOG = "SHOW_LANDING_DIALOG";
  static constexpr std::string_view UPDATE_7DAY_TARGET_LIST = "UPDATE_7DAY_TARGET_LIST";
  static constexpr std::string_view UPDATE_7DAY_TASK_LIST = "UPDATE_7DAY_TASK_LIST";
};
