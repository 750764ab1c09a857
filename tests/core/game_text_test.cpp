#include "platform/core/game_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The English text until a translator is installed; the installed one's answer afterwards,
// asked in the context lupdate gives these texts.
TEST(GameText, TranslatesThroughTheInstalledTranslatorInItsContext) {
  EXPECT_EQ(GameText::tr("Puter passes."), "Puter passes.");
  static std::string askedContext;
  const GameText::Translator previous =
      GameText::Install([](const char* context, const char* source) {
        askedContext = context;
        return std::string("<") + source + ">";
      });
  EXPECT_EQ(GameText::tr("Puter passes."), "<Puter passes.>");
  EXPECT_EQ(askedContext, "Game");
  GameText::Install(previous);
  EXPECT_EQ(GameText::tr("Puter passes."), "Puter passes.");
}

TEST(GameText, FillPutsEachArgumentAtItsNumberOnce) {
  struct Case {
    const char* text;
    std::string first, second;
    const char* filled;
  };
  const Case cases[] = {
      {"Can't save the game to %1\n%2", "/a.dom", "disk full",
       "Can't save the game to /a.dom\ndisk full"},
      // A translation may put them in another order.
      {"%2: %1", "x", "y", "y: x"},
      // An argument that holds a marker is not filled again.
      {"%1 and %2", "100%2", "z", "100%2 and z"},
      // A marker past the arguments, and a lone percent sign, stay as they are.
      {"%3 at 50% %", "a", "b", "%3 at 50% %"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameText::Fill(c.text, {c.first, c.second}), c.filled) << c.text;
  }
}

}  // namespace
