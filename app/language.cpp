#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "platform/core/game_text.h"

namespace {

// The compiled-in translations (translations/CMakeLists.txt).
QString PivraTranslation(const QString& language) {
  return QStringLiteral(":/i18n/pivra_%1.qm").arg(language);
}

std::string TranslateGameText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

struct Installed {
  std::unique_ptr<QTranslator> pivra;
  std::unique_ptr<QTranslator> qt;
  QString language;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

}  // namespace

QString ChooseLanguage(const QStringList& uiLanguages) {
  // The shipped languages are the compiled-in files, "pivra_es.qm" and so on.
  QStringList shipped = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("pivra_*.qm")});
  for (QString& file : shipped) file = file.mid(6, file.size() - 9);
  for (QString name : uiLanguages) {
    name.replace(u'-', u'_');
    const QLocale::Language language = QLocale(name).language();
    // English is the source language: it is chosen like any other, and needs no file.
    if (language == QLocale::English) return {};
    if (language == QLocale::C || language == QLocale::AnyLanguage) continue;
    if (shipped.contains(name)) return name;
    // "es_MX" reads "es"; "pt_PT" or "pt" read "pt_BR", nearer than English.
    const QString code = QLocale::languageToCode(language);
    if (shipped.contains(code)) return code;
    for (const QString& file : shipped) {
      if (file.startsWith(code + u'_')) return file;
    }
  }
  return {};
}

QString InstallTranslations(const QLocale& locale) {
  Installed& current = Current();
  for (auto* translator : {current.pivra.get(), current.qt.get()}) {
    if (translator) QCoreApplication::removeTranslator(translator);
  }
  current = Installed{};
  GameText::Install(TranslateGameText);

  const QString language = ChooseLanguage(locale.uiLanguages());
  if (language.isEmpty()) return {};
  current.pivra = std::make_unique<QTranslator>();
  if (!current.pivra->load(PivraTranslation(language))) return {};
  QCoreApplication::installTranslator(current.pivra.get());
  // Qt's own texts from the system's Qt translations, when they are installed.
  current.qt = std::make_unique<QTranslator>();
  if (current.qt->load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(current.qt.get());
  }
  current.language = language;
  return language;
}

QString PlayerLanguage() {
  return Current().language;
}
