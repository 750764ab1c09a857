#pragma once
// The question an aid asks before a game in progress is thrown away, and the one before the
// statistics are reset: Yes or No, No the default and Esc's answer. Tests answer it instead.
#include <functional>
#include <string>

#include "platform/core/scoped_hook.h"

using QuestionHook = std::function<bool(const std::string& text)>;
QuestionHook& QuestionHookSlot();
using ScopedQuestionHook = platform::ScopedHook<QuestionHook, &QuestionHookSlot>;

// True when the player answers Yes.
bool AskYesNo(const std::string& text);

// "End the game in progress?", asked only when the aid is on and a game is in progress; true
// when the game may end.
bool MayEndGame();
