/*
 * Shows the level and aid settings as a combo box and check boxes, and moves them back into the
 * globals and the settings file on Store. The constructor copies g_puterLevel and g_aids into the
 * controls, and nothing outside the widget changes until Store is called. Rows are tied to values
 * by index alone, through the parallel arrays below and AidFlag.
 */
#include "app/aids/aid_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/aids/aid_report.h"
#include "app/aids/aid_settings.h"
#include "app/settings.h"
#include "game/puter/puter_level.h"
#include "platform/shell/profile.h"

namespace {

// The order shown in the box, which is not the numeric order of the levels; LEVEL_NAMES must keep
// the same order.
constexpr int LEVELS[] = {PUTER_EASY, PUTER_CLASSIC, PUTER_STRONG};
constexpr const char* LEVEL_NAMES[] = {
    QT_TRANSLATE_NOOP("AidRows", "Easy: for a beginner"), QT_TRANSLATE_NOOP("AidRows", "Classic"),
    QT_TRANSLATE_NOOP("AidRows", "Strong: looks ahead, sees no hidden domino")};
constexpr const char* AID_TEXTS[AID_COUNT] = {
    QT_TRANSLATE_NOOP("AidRows", "Show playable dominoes"),
    QT_TRANSLATE_NOOP("AidRows", "Show the count: the pile, Puter's hand, the points"),
    QT_TRANSLATE_NOOP("AidRows", "Ask before ending a game"),
    QT_TRANSLATE_NOOP("AidRows", "Keep my game when I exit"),
};

QString Tr(const char* text) {
  return QCoreApplication::translate("AidRows", text);
}

}  // namespace

CAidRows::CAidRows(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* levelRow = new QHBoxLayout();
  auto* levelLabel = new QLabel(QCoreApplication::translate("AidRows", "Puter's level:"), this);
  levelBox = new QComboBox(this);
  levelBox->setObjectName(QStringLiteral("puterLevel"));
  for (int i = 0; i < 3; ++i) {
    levelBox->addItem(Tr(LEVEL_NAMES[i]));
    // The first item added becomes current by itself, so a level that matches no entry leaves the
    // first row selected.
    if (LEVELS[i] == g_puterLevel) levelBox->setCurrentIndex(i);
  }
  levelLabel->setBuddy(levelBox);
  levelRow->addWidget(levelLabel);
  levelRow->addWidget(levelBox, 1);
  column->addLayout(levelRow);

  // A copy, because AidFlag takes a non-const reference.
  AidSettings aids = g_aids;
  for (int i = 0; i < AID_COUNT; ++i) {
    aidBoxes[i] = new QCheckBox(Tr(AID_TEXTS[i]), this);
    aidBoxes[i]->setObjectName(QString::fromLatin1(AID_KEYS[i]));
    aidBoxes[i]->setChecked(AidFlag(aids, i));
    column->addWidget(aidBoxes[i]);
  }
}

void CAidRows::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Once the dialog has its place on the screen.
  QTimer::singleShot(0, this, [this] {
    ReportControl(levelBox->objectName(), levelBox, levelBox->rect().center());
    // A check box takes a press on its mark and its text only: its mark.
    for (QCheckBox* box : aidBoxes) {
      // For a box 20 pixels high this is the point (10, 10), over the mark at the left edge.
      ReportControl(box->objectName(), box, QPoint(box->height() / 2, box->height() / 2));
    }
  });
}

void CAidRows::Store() {
  const std::string file = profile::SettingsPath();
  std::string error;
  // The level is stored only when it changes, and Puter's next choice follows it.
  const int level = LEVELS[levelBox->currentIndex() < 0 ? 1 : levelBox->currentIndex()];
  if (level != g_puterLevel) {
    g_puterLevel = level;
    profile::WriteProfileString(file, SETTINGS_SECTION, PUTER_KEY, PuterLevelText(level), error);
  }
  AidSettings aids = g_aids;
  for (int i = 0; i < AID_COUNT; ++i) AidFlag(aids, i) = aidBoxes[i]->isChecked();
  // g_aids still holds the old values here, and the comparison needs them; assigning it first
  // would make every aid look unchanged and write nothing.
  WriteAidSettings(file, g_aids, aids);
  g_aids = aids;
}
