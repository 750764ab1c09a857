#include "app/status_bar.h"

#include <QFontMetrics>
#include <QHBoxLayout>

namespace {

// The panes' texts at creation, which also give their widths: the title, a spacer, the game
// status, a spacer, Puter's score and the player's score.
const char* const INITIAL_TEXT[CStatusBar::PANE_COUNT] = {
    "Pivra",
    "            ",
    "           Status:  No Game                    ",
    "            ",
    "  Puter's score: 0     ",
    "  Player's score: 0     ",
};

}  // namespace

CStatusBar::CStatusBar(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  for (int i = 0; i < PANE_COUNT; ++i) {
    panes[i] = new QLabel(QString::fromLatin1(INITIAL_TEXT[i]), this);
    panes[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panes[i]->setObjectName(QStringLiteral("pane%1").arg(i));
    const int width = panes[i]->fontMetrics().horizontalAdvance(panes[i]->text()) + 8;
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
