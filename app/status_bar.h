#pragma once
// The status row: six panes whose widths are fixed once, from the text each starts with.
#include <QLabel>
#include <QWidget>

class CStatusBar : public QWidget {
 public:
  static constexpr int PANE_COUNT = 6;

  explicit CStatusBar(QWidget* parent);

  // Sets a pane's text; with `update` it is drawn at once, not at the next paint.
  void SetPaneText(int index, const QString& text, bool update = true);
  QString GetPaneText(int index) const;
  // Sets and draws a pane's text, widening the pane when the text does not fit.
  void ShowPaneText(int index, const QString& text);

 private:
  QLabel* panes[PANE_COUNT];
};
