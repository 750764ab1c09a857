#include "app/main_toolbar.h"

#include <QAction>
#include <QKeySequence>
#include <QToolButton>

#include "app/commands.h"
#include "platform/shell/art.h"

namespace {

constexpr int BAR_HEIGHT = 22;
constexpr QSize BUTTON_SIZE(60, 16);
constexpr QSize FACE_SIZE(24, 10);

struct Button {
  int face;
  Command command;
  const char* prompt;
  const char* shortcut;
};

// The toolbar after the icon, with its separators, in order.
constexpr Button BUTTONS[] = {
    {0, ID_NEW_GAME, "Start a new game", "Ctrl+N"},
    {1, ID_OPEN_GAME, "Open a saved game", "Ctrl+O"},
    {2, ID_SAVE_GAME, "Save this game", "Ctrl+S"},
    {3, ID_PREFERENCES, "Pivra Preferences", "Ctrl+,"},
    {4, ID_HELP, "Pivra Help", "F1"},
    {5, ID_APP_ABOUT, "About Pivra", "Ctrl+F1"},
    {6, ID_APP_EXIT, "Exit Pivra", "Ctrl+Q"},
    {-1, ID_APP_EXIT, nullptr, nullptr},  // separator
    {7, ID_DRAW_DOMINO, "Draw a domino", "D"},
};

const char* const FACE_NAMES[] = {"New", "Open", "Save", "Pref", "Help", "About", "Exit", "Draw"};

void AddButton(QToolBar* bar, const Button& b, const std::function<void(int)>& command) {
  QAction* action = bar->addAction(shell::ToolbarFace(b.face), FACE_NAMES[b.face]);
  action->setObjectName(FACE_NAMES[b.face]);
  QString tip = QString::fromLatin1(b.prompt);
  if (b.shortcut != nullptr) {
    const QKeySequence keys(QString::fromLatin1(b.shortcut));
    action->setShortcut(keys);
    // The shortcut works wherever the game's window has the keyboard.
    action->setShortcutContext(Qt::WindowShortcut);
    tip += QStringLiteral(" (%1)").arg(keys.toString(QKeySequence::NativeText));
  }
  action->setToolTip(tip);
  action->setStatusTip(QString::fromLatin1(b.prompt));
  const Command id = b.command;
  QObject::connect(action, &QAction::triggered, bar, [command, id] { command(id); });
  if (QWidget* button = bar->widgetForAction(action)) {
    button->setFixedSize(BUTTON_SIZE);
    button->setAccessibleName(action->text());
    button->setAccessibleDescription(tip);
  }
}

}  // namespace

QToolBar* CreateMainToolBar(QWidget* window, const std::function<void(int)>& command) {
  auto* bar = new QToolBar(window);
  bar->setObjectName(QStringLiteral("toolbar"));
  bar->setMovable(false);
  bar->setFixedHeight(BAR_HEIGHT);
  bar->setIconSize(FACE_SIZE);
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->setFocusPolicy(Qt::NoFocus);

  // The icon in the first slot minimizes the game.
  auto* icon = new QToolButton(bar);
  icon->setObjectName(QStringLiteral("icon"));
  icon->setIcon(shell::AppIcon());
  icon->setIconSize(QSize(16, 16));
  icon->setFixedSize(20, 19);
  icon->setAutoRaise(true);
  const QKeySequence minimizeKeys(QStringLiteral("Ctrl+M"));
  const QString minimizeTip = QStringLiteral("Minimize Pivra (%1)")
                                  .arg(minimizeKeys.toString(QKeySequence::NativeText));
  icon->setToolTip(minimizeTip);
  icon->setAccessibleName(QStringLiteral("Minimize"));
  icon->setAccessibleDescription(minimizeTip);
  QObject::connect(icon, &QToolButton::clicked, bar, [command] { command(ID_MINIMIZE); });
  bar->addWidget(icon);
  auto* minimize = new QAction(bar);
  minimize->setObjectName(QStringLiteral("minimize"));
  minimize->setShortcut(minimizeKeys);
  minimize->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(minimize, &QAction::triggered, bar, [command] { command(ID_MINIMIZE); });
  window->addAction(minimize);

  for (const Button& b : BUTTONS) {
    if (b.face < 0) {
      bar->addSeparator();
    } else {
      AddButton(bar, b, command);
    }
  }
  bar->addSeparator();
  bar->addSeparator();
  // Keys belong to the table: Space or Enter never presses a button or the icon.
  for (QWidget* control : bar->findChildren<QWidget*>()) control->setFocusPolicy(Qt::NoFocus);
  return bar;
}
