#pragma once
// The invariants of a game in progress, checked against the game state and the table.
#include <gtest/gtest.h>

#include "game/testing/recording_table.h"

// Every domino in exactly one place (a hand, an arm, the unread pile), hands packed, hand
// dominoes at their slots, laid dominoes face up where their records say, each record's near
// end matching the previous record's far end, and every open end what its arm shows.
::testing::AssertionResult GameIsConsistent(RecordingTable& table);
