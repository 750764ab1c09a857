#pragma once
// The Statistics dialog: the record against each Puter level, read from the state folder when
// it opens, with a Reset button that asks first. It opens with its key from anywhere in the
// game's window.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <functional>

#include "app/aids/statistics.h"

// Ctrl+H, the desktop's usual key for a game's scores.
inline constexpr const char* STATISTICS_KEY = "Ctrl+H";

class CStatisticsDialog : public QDialog {
 public:
  explicit CStatisticsDialog(QWidget* parent = nullptr);

  // The number shown for a level (PUTER_EASY, ...) and row (0 played to 6 highest score).
  QLabel* Value(int level, int row) const { return values[level][row]; }
  QPushButton* ResetButton() const { return resetButton; }

 private:
  void Show(const Statistics& statistics);
  void OnReset();

  QLabel* values[LEVEL_COUNT][7] = {};
  QPushButton* resetButton = nullptr;
};

// The key in the window, calling `open` (which should show the dialog through the game's
// guard), and named in the tooltip of the window's Help button.
void CreateStatisticsShortcut(QWidget* window, const std::function<void()>& open);
// Shows the dialog modally above the game.
void ShowStatisticsDialog();
