#pragma once
// Buttons and icons of a modal message box, with the values the game's calls use.

constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
