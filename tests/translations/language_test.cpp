// Which language the desktop's languages choose, and what each shipped translation gives the
// texts drawn on the toolbar faces.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTranslator>

#include "app/language.h"
#include "platform/shell/face_art.h"

namespace {

TEST(Language, TheFirstDesktopLanguageThatIsEnglishOrShippedIsChosen) {
  struct Case {
    QStringList uiLanguages;
    const char* chosen;
  };
  const Case cases[] = {
      {{"es-ES"}, "es"},
      {{"es-MX", "en-US"}, "es"},
      {{"pt-BR"}, "pt_BR"},
      // Portugal's Portuguese reads Brazil's before English.
      {{"pt-PT"}, "pt_BR"},
      {{"fr-CA"}, "fr"},
      {{"de-AT", "es"}, "de"},
      // English before a shipped language keeps English.
      {{"en-GB", "de"}, ""},
      // A language not shipped gives way to the next one, and at the end to English.
      {{"it-IT", "fr"}, "fr"},
      {{"nl-NL"}, ""},
      {{"C"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.uiLanguages), QString::fromLatin1(c.chosen))
        << c.uiLanguages.join(u',').toStdString();
  }
}

// Installing a language translates Pivra's texts; English takes every translator away again.
TEST(Language, InstallingALanguageTranslatesAndEnglishUndoesIt) {
  EXPECT_EQ(InstallTranslations(QLocale(QLocale::German, QLocale::Germany)), "de");
  EXPECT_EQ(PlayerLanguage(), "de");
  EXPECT_EQ(QCoreApplication::translate("Toolbar face", "Help"), "Hilfe");
  EXPECT_EQ(InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)), "");
  EXPECT_EQ(PlayerLanguage(), "");
  EXPECT_EQ(QCoreApplication::translate("Toolbar face", "Help"), "Help");
}

// Every shipped language's face words can be drawn on a face, each its own word.
TEST(Language, EveryShippedFaceWordFitsItsFace) {
  const QStringList files = QDir(QStringLiteral(":/i18n")).entryList();
  ASSERT_EQ(files.size(), 4) << files.join(u' ').toStdString();
  for (const QString& file : files) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/") + file)) << file.toStdString();
    QStringList words;
    for (const char* english : shell::FACE_WORDS) {
      const QString word = translator.translate("Toolbar face", english);
      EXPECT_TRUE(shell::WordFitsFace(word))
          << file.toStdString() << ": " << word.toStdString() << " for " << english;
      EXPECT_FALSE(words.contains(word)) << file.toStdString() << ": " << word.toStdString();
      words.push_back(word);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Test discovery runs the program without ctest's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
