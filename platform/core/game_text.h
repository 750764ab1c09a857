#pragma once
// The texts a player reads that are written below the application, in code without Qt (the
// game's status texts and message boxes, the save and open texts): each is written in English
// as GameText::tr("...") at the place it is used. lupdate reads those calls into the context
// "Game" of translations/*.ts (PIVRA_TR_CONTEXT is its Q_DECLARE_TR_FUNCTIONS, see
// translations/CMakeLists.txt), and the application installs Qt's translator here at start-up,
// so each comes back in the player's language. Until then, and in tests and tools, it is the
// English text itself.
#include <cstddef>
#include <initializer_list>
#include <string>

#define PIVRA_TR_CONTEXT(context)

class GameText {
  PIVRA_TR_CONTEXT(Game)

 public:
  static constexpr const char* CONTEXT = "Game";
  using Translator = std::string (*)(const char* context, const char* source);

  static std::string tr(const char* source);
  // The translator in use (null: none); returns the one it replaces.
  static Translator Install(Translator translator);

  // The text with %1, %2, ... replaced by the arguments in order, so a translation can move
  // them: GameText::Fill(GameText::tr("Can't save the game to %1"), {path}).
  static std::string Fill(const std::string& text, std::initializer_list<std::string> args);
};
