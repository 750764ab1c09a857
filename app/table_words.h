#pragma once
// The table in words, for a player who hears it through a screen reader: dominoes, the ends of
// the line, the hands and the pile, and what just happened. Every text goes through the
// translator (context "Table").
#include <QString>

#include "game/rules/play_report.h"

// "six four"; a double is "double five".
QString DominoName(int domino);
// "left end", "right end", "top end", "bottom end": where arm 1..4 leaves the first domino.
QString EndName(int arm);
// A hand domino as a screen reader names it.
QString HandDominoText(int slot);
// An open end and the value it takes: "Right end: five".
QString OpenEndText(int arm);
QString PuterHandText();
QString BonePileText();
// What the report says happened, with the pile's count after a draw; empty for what the status
// line says already (a score, a deal, the game's end).
QString ReportText(const PlayReport& report);
