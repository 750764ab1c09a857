#pragma once
// The 3D window as a screen reader sees it: the player's hand dominoes, the open ends of the
// line, Puter's hand and the bone pile as children, and a news line that says each play, draw
// and pass as it happens. The keyboard's focus is the accessible focus.
#include <QAccessibleWidget>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/keyboard_play.h"
#include "game/rules/play_report.h"

class CStageWnd;
class TableItem;

// What the accessible table reads from the window that carries the game.
class TableSource {
 public:
  virtual ~TableSource() = default;
  // The keyboard's focus, NONE while the mark is not shown.
  virtual KeyboardPlay::Target FocusedTarget() const = 0;
  // Where a domino-sized place centred on `place` shows, in the 3D window's coordinates.
  virtual QRect PlaceRect(const PlacedDomino& place) const = 0;
};

class TableAccessible : public QAccessibleWidget {
 public:
  TableAccessible(CStageWnd* stage, const TableSource& source);
  ~TableAccessible() override;

  // Makes the table the 3D window's accessible interface; before anything has asked for one.
  static TableAccessible* Install(CStageWnd* stage, const TableSource& source);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;

  // The keyboard's focus moved: a screen reader hears the focused item.
  void FocusMoved();
  // A line of news, said at once. The news line's description keeps every line said since
  // the player last acted, so a turn of Puter's can be read again whole.
  void Say(const QString& text);
  // The player acts: what follows is news of this move.
  void PlayerActs() { recent.clear(); }

  const TableSource& Source() const { return source; }
  QString News() const { return news; }
  QString RecentNews() const { return recent.join(QLatin1Char('\n')); }
  // The item for a target, or null.
  TableItem* ItemFor(const KeyboardPlay::Target& target) const;
  QRect ToScreen(const QRect& local) const;

 private:
  std::vector<TableItem*> Shown() const;

  const TableSource& source;
  QString news;
  QStringList recent;
  // Made once, named from the game state when asked; Qt's accessibility cache owns them once
  // registered, so they go through it when the table goes.
  std::vector<TableItem*> handItems;  // by slot
  std::vector<TableItem*> endItems;   // by arm - 1
  TableItem* puterItem = nullptr;
  TableItem* pileItem = nullptr;
  TableItem* newsItem = nullptr;
};
