#pragma once

inline constexpr int Z_ORDER_MENU = 99;
inline constexpr int Z_ORDER_BOARD = 100;
/// The buttons and pop-outs of the game screen.
inline constexpr int Z_ORDER_ABOVE_BOARD = 200;
inline constexpr int Z_ORDER_POPUP = 1000;
/// Confirmations, alerts and rewards, which may appear while a popup is open.
inline constexpr int Z_ORDER_ALERT = 10000;
/// An alert that a popup opens.
inline constexpr int Z_ORDER_TOP_ALERT = 100000;
