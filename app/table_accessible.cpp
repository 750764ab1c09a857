/*
 * Shows the 3D table to assistive technology as one flat row of children, whose texts, states and
 * places are worked out from the game's globals when asked for. The table makes its items once and
 * Shown picks those that count in the present game; child, childCount, indexOfChild and childAt go
 * through it, so they agree on the numbering. An item holds no game data and calls back into the
 * table for focus, news and screen coordinates. Changes go the other way: FocusMoved and Say send
 * accessibility events that name an item, and a listener can then read it back.
 */
#include "app/table_accessible.h"

#include <QAccessible>
#include <QCoreApplication>

#include "app/table_words.h"
#include "display/stage_wnd.h"
#include "game/rules/playable.h"

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(Table)
};

}  // namespace

// One child of the table: a hand domino, an open end, a count, or the news line.
class TableItem : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  enum class Kind { HAND, END, PUTER, PILE, NEWS };
  TableItem(const TableAccessible& table, Kind kind, int index)
      : table(table), kind(kind), index(index) {}

  // An item has no widget of its own, so it is valid as long as the table's widget exists.
  bool isValid() const override { return table.isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table.window(); }
  QAccessibleInterface* parent() const override { return const_cast<TableAccessible*>(&table); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Name();
    if (t == QAccessible::Description) return Description();
    return QString();
  }

  QAccessible::Role role() const override {
    switch (kind) {
      case Kind::HAND:
      case Kind::END:
        return QAccessible::ListItem;
      case Kind::NEWS:
        return QAccessible::StatusBar;
      default:
        return QAccessible::StaticText;
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (kind == Kind::HAND || kind == Kind::END) {
      s.focusable = true;
      s.selectable = kind == Kind::HAND;
      s.selected = kind == Kind::HAND && LiftedSlot() == index;
      // Compares pointers: with no focused target ItemFor gives null, and no item claims the
      // focus.
      s.focused = table.ItemFor(table.Source().FocusedTarget()) == this;
    }
    if (kind == Kind::NEWS) s.readOnly = true;
    return s;
  }

  QRect rect() const override {
    PlacedDomino place;
    if (kind == Kind::HAND) {
      place.position = g_playerSlot[index];
    } else if (kind == Kind::END && g_selectedDomino != NO_SELECTION) {
      // While a domino is selected, an end's place is where that domino would land, so it changes
      // with the selection.
      place = LandingOn(index, g_selectedDomino);
    } else if (kind == Kind::END) {
      // Arms count from 1 but g_armEnd from 0: arm 1 reads g_armEnd[0].
      place.position = g_armEnd[index - 1];
    } else {
      // The counts and the news line have no place on the table; an empty rectangle contains no
      // point, so childAt passes over them.
      return QRect();
    }
    return table.ToScreen(table.Source().PlaceRect(place));
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast is needed: with two base classes the text interface lies at another address than
    // the item, and a void pointer cannot be adjusted afterwards.
    return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
  }

  // The text interface reads the name: the news line's changes arrive as text insertions.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // The end is exclusive: start 2 and end 5 give the characters at 2, 3 and 4.
  QString text(int start, int end) const override { return Name().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Name().size()); }
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 private:
  QString Name() const {
    switch (kind) {
      case Kind::HAND:
        return HandDominoText(index);
      case Kind::END:
        return OpenEndText(index);
      case Kind::PUTER:
        return PuterHandText();
      case Kind::PILE:
        return BonePileText();
      case Kind::NEWS:
        return table.News();
    }
    return QString();
  }

  QString Description() const {
    switch (kind) {
      case Kind::HAND:
        return LiftedSlot() == index ? Words::tr("lifted") : QString();
      case Kind::END:
        return Words::tr("Enter plays the lifted domino here");
      case Kind::NEWS:
        return table.RecentNews();
      default:
        return QString();
    }
  }

  const TableAccessible& table;
  const Kind kind;
  // The slot from 0 for HAND, the arm from 1 for END; the other kinds are given 0 and do not use
  // it.
  const int index;
};

TableAccessible::TableAccessible(CStageWnd* stage, const TableSource& source)
    : QAccessibleWidget(stage, QAccessible::Pane), source(source) {
  // Each slot and arm gets its item, filled or not, so an item keeps its identity while dominoes
  // come and go.
  for (int slot = 0; slot < HAND_SLOTS; ++slot)
    handItems.push_back(new TableItem(*this, TableItem::Kind::HAND, slot));
  for (int arm = 1; arm <= ARM_COUNT; ++arm)
    endItems.push_back(new TableItem(*this, TableItem::Kind::END, arm));
  puterItem = new TableItem(*this, TableItem::Kind::PUTER, 0);
  pileItem = new TableItem(*this, TableItem::Kind::PILE, 0);
  newsItem = new TableItem(*this, TableItem::Kind::NEWS, 0);
}

TableAccessible::~TableAccessible() {
  std::vector<TableItem*> all = handItems;
  all.insert(all.end(), endItems.begin(), endItems.end());
  all.insert(all.end(), {puterItem, pileItem, newsItem});
  // uniqueId registers an item that Qt has not seen yet, so deleting by id frees it whether or not
  // an event or a client ever touched it.
  for (TableItem* item : all) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
}

TableAccessible* TableAccessible::Install(CStageWnd* stage, const TableSource& source) {
  auto* table = new TableAccessible(stage, source);
  // Registering hands the table to Qt's cache, which deletes it; the caller keeps the pointer only
  // to report news and focus.
  QAccessible::registerAccessibleInterface(table);
  return table;
}

std::vector<TableItem*> TableAccessible::Shown() const {
  std::vector<TableItem*> shown;
  // Relies on the hand being filled from slot 0 without gaps: a count of 5 shows slots 0 to 4.
  for (int k = 0; k < HandCount(g_playerHand); ++k) shown.push_back(handItems[k]);
  for (int arm : OpenArms()) shown.push_back(endItems[arm - 1]);
  shown.insert(shown.end(), {puterItem, pileItem, newsItem});
  return shown;
}

int TableAccessible::childCount() const {
  return static_cast<int>(Shown().size());
}

QAccessibleInterface* TableAccessible::child(int index) const {
  const std::vector<TableItem*> shown = Shown();
  return index >= 0 && index < static_cast<int>(shown.size()) ? shown[index] : nullptr;
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<TableItem*> shown = Shown();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* TableAccessible::focusChild() const {
  return ItemFor(source.FocusedTarget());
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
  // Order decides where places overlap: a hand domino is found before an open end.
  for (TableItem* item : Shown()) {
    if (item->rect().contains(x, y)) return item;
  }
  return nullptr;
}

QString TableAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return Words::tr("Table");
  if (t == QAccessible::Description)
    return Words::tr(
        "Arrow keys choose a domino and an end, Enter plays, Esc puts it back, D draws");
  return QAccessibleWidget::text(t);
}

TableItem* TableAccessible::ItemFor(const KeyboardPlay::Target& target) const {
  switch (target.kind) {
    case KeyboardPlay::Kind::HAND:
      // Bounded by the dominoes now held, not by HAND_SLOTS: with 3 in hand, index 3 gives null.
      return target.index >= 0 && target.index < HandCount(g_playerHand) ? handItems[target.index]
                                                                         : nullptr;
    case KeyboardPlay::Kind::END:
      return target.index >= 1 && target.index <= ARM_COUNT ? endItems[target.index - 1] : nullptr;
    case KeyboardPlay::Kind::NONE:
      break;
  }
  return nullptr;
}

QRect TableAccessible::ToScreen(const QRect& local) const {
  const QWidget* stage = widget();
  // The widget is null once the 3D window is gone, and an empty place must stay empty, not become
  // a spot on the screen.
  if (local.isEmpty() || stage == nullptr) return QRect();
  return QRect(stage->mapToGlobal(local.topLeft()), local.size());
}

void TableAccessible::FocusMoved() {
  if (TableItem* item = ItemFor(source.FocusedTarget())) {
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

void TableAccessible::Say(const QString& text) {
  const QString before = news;
  // Stored before the events go out, because a listener that answers them reads the name back
  // through News().
  news = text;
  recent.append(text);
  QAccessibleEvent named(newsItem, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  // Tells clients that follow text, not names, that the whole old line was replaced from position
  // 0 by the new one.
  QAccessibleTextUpdateEvent changed(newsItem, 0, before, news);
  QAccessible::updateAccessibility(&changed);
}
