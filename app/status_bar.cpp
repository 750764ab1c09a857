#include "app/status_bar.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>

#include <algorithm>

namespace {

// The panes' texts at creation, which also give their widths: the title, a spacer, the game
// status, a spacer, Puter's score and the player's score. Each is its words between spaces.
struct InitialText {
  int before;
  const char* words;
  int after;
};
constexpr InitialText INITIAL_TEXT[CStatusBar::PANE_COUNT] = {
    {0, "Pivra", 0},
    {12, "", 0},
    {11, QT_TRANSLATE_NOOP("Status bar", "Status:  No Game"), 20},
    {12, "", 0},
    {2, QT_TRANSLATE_NOOP("Status bar", "Puter's score: 0"), 5},
    {2, QT_TRANSLATE_NOOP("Status bar", "Player's score: 0"), 5},
};

QString Padded(const InitialText& initial, const QString& words) {
  return QString(initial.before, u' ') + words + QString(initial.after, u' ');
}

}  // namespace

CStatusBar::CStatusBar(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  for (int i = 0; i < PANE_COUNT; ++i) {
    const InitialText& initial = INITIAL_TEXT[i];
    const QString english = Padded(initial, QString::fromLatin1(initial.words));
    // The title is the program's name in every language.
    const QString translated =
        i == 0 || !*initial.words
            ? english
            : Padded(initial, QCoreApplication::translate("Status bar", initial.words));
    panes[i] = new QLabel(translated, this);
    panes[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panes[i]->setObjectName(QStringLiteral("pane%1").arg(i));
    // The English widths, or wider where a translation needs it.
    const QFontMetrics metrics = panes[i]->fontMetrics();
    const int width =
        std::max(metrics.horizontalAdvance(english), metrics.horizontalAdvance(translated)) + 8;
    panes[i]->setFixedWidth(width);
    row->addWidget(panes[i]);
  }
  row->addStretch(1);
}

void CStatusBar::SetPaneText(int index, const QString& text, bool update) {
  if (index < 0 || index >= PANE_COUNT) return;
  panes[index]->setText(text);
  if (update) panes[index]->repaint();
}

void CStatusBar::ShowPaneText(int index, const QString& text) {
  if (index < 0 || index >= PANE_COUNT || panes[index]->text() == text) return;
  const int width = panes[index]->fontMetrics().horizontalAdvance(text) + 8;
  if (width > panes[index]->width()) panes[index]->setFixedWidth(width);
  SetPaneText(index, text, true);
}

QString CStatusBar::GetPaneText(int index) const {
  return index >= 0 && index < PANE_COUNT ? panes[index]->text() : QString();
}
