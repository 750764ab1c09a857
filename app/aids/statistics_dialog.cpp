/*
 * Shows the saved statistics as a grid of levels against numbers, and can reset them. The
 * constructor builds empty labels once and Show fills them, both at opening and after a reset.
 * Labels are stored by level number while the columns run by difficulty, and COLUMNS translates
 * between the two.
 */
#include "app/aids/statistics_dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/aids/end_question.h"
#include "game/puter/puter_level.h"
#include "platform/shell/dialog_owner.h"

namespace {

// The columns, easiest first.
constexpr int COLUMNS[LEVEL_COUNT] = {PUTER_EASY, PUTER_CLASSIC, PUTER_STRONG};
// Must follow the order of COLUMNS, since title and numbers are matched by column index.
constexpr const char* COLUMN_TITLES[LEVEL_COUNT] = {QT_TRANSLATE_NOOP("Statistics", "Easy"),
                                                    QT_TRANSLATE_NOOP("Statistics", "Classic"),
                                                    QT_TRANSLATE_NOOP("Statistics", "Strong")};
// The same order as the values in RowValue; a row added to one needs the other, ROWS and the label
// array in the header changed too.
constexpr const char* ROW_TITLES[] = {
    QT_TRANSLATE_NOOP("Statistics", "Games played"),
    QT_TRANSLATE_NOOP("Statistics", "Won"),
    QT_TRANSLATE_NOOP("Statistics", "Lost"),
    QT_TRANSLATE_NOOP("Statistics", "Current winning streak"),
    QT_TRANSLATE_NOOP("Statistics", "Best winning streak"),
    QT_TRANSLATE_NOOP("Statistics", "Best hand"),
    QT_TRANSLATE_NOOP("Statistics", "Highest score"),
};
constexpr int ROWS = 7;

QString Tr(const char* text) {
  return QCoreApplication::translate("Statistics", text);
}

int RowValue(const LevelStatistics& s, int row) {
  const int values[ROWS] = {s.played,     s.won,      s.lost,     s.streak,
                            s.bestStreak, s.bestHand, s.highScore};
  return values[row];
}

}  // namespace

CStatisticsDialog::CStatisticsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Statistics", "Pivra Statistics"));
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  grid->setHorizontalSpacing(16);
  for (int c = 0; c < LEVEL_COUNT; ++c) {
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(Tr(COLUMN_TITLES[c])), this);
    // Row 0 and column 0 hold the titles, so the numbers are shifted by one both ways.
    grid->addWidget(title, 0, c + 1, Qt::AlignRight);
  }
  for (int r = 0; r < ROWS; ++r) {
    grid->addWidget(new QLabel(Tr(ROW_TITLES[r]), this), r + 1, 0);
    for (int c = 0; c < LEVEL_COUNT; ++c) {
      auto* value = new QLabel(this);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Stored under the level number, not the column, so Show and Value need not know the column
      // order.
      values[COLUMNS[c]][r] = value;
      grid->addWidget(value, r + 1, c + 1);
    }
  }
  column->addLayout(grid);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  resetButton = buttons->addButton(QCoreApplication::translate("Statistics", "Reset..."),
                                   QDialogButtonBox::ResetRole);
  // The Close button has the reject role, so it arrives as rejected. Reset's role does not close
  // the dialog, and its click is connected separately.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(resetButton, &QPushButton::clicked, this, &CStatisticsDialog::OnReset);
  column->addWidget(buttons);
  // The dialog keeps to its layout's preferred size, so it follows longer numbers and cannot be
  // resized by hand.
  column->setSizeConstraint(QLayout::SetFixedSize);
  Show(LoadStatistics());
}

void CStatisticsDialog::Show(const Statistics& statistics) {
  for (int level = 0; level < LEVEL_COUNT; ++level) {
    for (int r = 0; r < ROWS; ++r) {
      values[level][r]->setText(QString::number(RowValue(statistics.level[level], r)));
    }
  }
}

void CStatisticsDialog::OnReset() {
  if (!AskYesNo(QCoreApplication::translate("Statistics", "Reset the statistics of every level?")
                    .toStdString()))
    return;
  std::string error;
  // An all-zero record replaces the file's contents for every level.
  SaveStatistics(Statistics{}, error);
  // Read back from the file rather than cleared on screen: if the save failed, the old numbers
  // stay visible.
  Show(LoadStatistics());
}

void CreateStatisticsShortcut(QWidget* window, const std::function<void()>& open) {
  const QKeySequence key(QString::fromLatin1(STATISTICS_KEY));
  auto* shortcut = new QShortcut(key, window);
  // The window is the context object, so the connection ends with it. A shortcut's default context
  // makes the key work while this window is active.
  QObject::connect(shortcut, &QShortcut::activated, window, open);
  // The key is named where a player looks for help.
  if (QAction* help = window->findChild<QAction*>(QStringLiteral("Help"))) {
    help->setToolTip(help->toolTip() + QStringLiteral("; ") +
                     QCoreApplication::translate("Statistics", "Statistics (%1)")
                         .arg(key.toString(QKeySequence::NativeText)));
  }
}

void ShowStatisticsDialog() {
  CStatisticsDialog dialog(shell::DialogOwner());
  shell::PrepareModal(dialog);
  dialog.exec();
}
