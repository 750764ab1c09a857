#pragma once
// The player's language: the first of the desktop's languages (QLocale::uiLanguages, from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that is English or that Pivra ships, else English.
// Installing it loads Pivra's compiled-in translation and Qt's own (the standard buttons and
// the file dialog) and gives the game's texts (GameText) the same translator.
#include <QLocale>
#include <QString>
#include <QStringList>

// The shipped language a list of desktop languages ("es-MX", "de", ...) asks for, as a .qm
// name ("es", "pt_BR"), or empty for English.
QString ChooseLanguage(const QStringList& uiLanguages);

// Loads and installs the translators for the locale's languages (replacing any installed
// before) and returns the chosen language, empty for English. Widgets made afterwards read in
// that language.
QString InstallTranslations(const QLocale& locale = QLocale::system());

// The language installed last, empty for English.
QString PlayerLanguage();
