#pragma once
// The fuzzer's own account of how a saved game can have come about, kept apart from Open's: an
// opened file must be one the deal and the plays leave on the player's move.
#include <string>
#include <string_view>

// Empty when the 417 bytes of a file that Open took could have come from a deal and plays;
// otherwise the rule they break.
std::string HistoryCannotLeave(std::string_view bytes);
