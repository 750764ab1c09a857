#pragma once
// The About box: the program's icon, name and version, and OK.
#include <QDialog>

class QLabel;

class CAboutDialog : public QDialog {
 public:
  static constexpr const char* VERSION = "1.6";
  // The line beside the icon; %1 is the version.
  static constexpr const char* ABOUT_TEXT = QT_TRANSLATE_NOOP("About", "Pivra   -  Version %1");

  explicit CAboutDialog(QWidget* parent = nullptr);

  QLabel* IconLabel() const { return icon; }
  QLabel* TextLabel() const { return text; }
  QPushButton* OkButton() const { return okButton; }

 private:
  QLabel* icon = nullptr;
  QLabel* text = nullptr;
  QPushButton* okButton = nullptr;
};

// The About command: the box over `parent`, modal, until OK or closing it.
void OnAbout(QWidget* parent);
