/*
 * Builds the toolbar from a constant table: each row becomes an action with a drawn face, tips and
 * a shortcut, and triggering it hands the row's command id to the caller's callback. The minimize
 * icon is a plain tool button instead, so its keys need an action of their own on the window. The
 * callback is copied into every connection, so whatever it captures must live as long as the
 * toolbar.
 */
#include "app/main_toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QToolButton>

#include "app/commands.h"
#include "platform/shell/art.h"

namespace {

// Sizes in pixels: a 16 high button leaves 6 of the bar's 22, and the 24 by 10 face fits inside
// the button.
constexpr int BAR_HEIGHT = 22;
constexpr QSize BUTTON_SIZE(60, 16);
constexpr QSize FACE_SIZE(24, 10);

// `face` is both the index into FACE_NAMES and the picture asked of shell::ToolbarFace; a negative
// one marks a separator, whose other fields are not read. `prompt` holds the untranslated source
// text, looked up when the button is made.
struct Button {
  int face;
  Command command;
  const char* prompt;
  const char* shortcut;
};

// The toolbar after the icon, with its separators, in order.
constexpr Button BUTTONS[] = {
    {0, ID_NEW_GAME, QT_TRANSLATE_NOOP("Toolbar", "Start a new game"), "Ctrl+N"},
    {1, ID_OPEN_GAME, QT_TRANSLATE_NOOP("Toolbar", "Open a saved game"), "Ctrl+O"},
    {2, ID_SAVE_GAME, QT_TRANSLATE_NOOP("Toolbar", "Save this game"), "Ctrl+S"},
    {3, ID_PREFERENCES, QT_TRANSLATE_NOOP("Toolbar", "Pivra Preferences"), "Ctrl+,"},
    {4, ID_HELP, QT_TRANSLATE_NOOP("Toolbar", "Pivra Help"), "F1"},
    {5, ID_APP_ABOUT, QT_TRANSLATE_NOOP("Toolbar", "About Pivra"), "Shift+F1"},
    {6, ID_APP_EXIT, QT_TRANSLATE_NOOP("Toolbar", "Exit Pivra"), "Ctrl+Q"},
    {-1, ID_APP_EXIT, nullptr, nullptr},  // separator
    {7, ID_DRAW_DOMINO, QT_TRANSLATE_NOOP("Toolbar", "Draw a domino"), "D"},
};

// The faces' words, which also name the buttons; "Toolbar face" translations are drawn on the
// faces (shell::ToolbarFace), so they are short: see the README, Languages.
const char* const FACE_NAMES[] = {
    QT_TRANSLATE_NOOP("Toolbar face", "New"),  QT_TRANSLATE_NOOP("Toolbar face", "Open"),
    QT_TRANSLATE_NOOP("Toolbar face", "Save"), QT_TRANSLATE_NOOP("Toolbar face", "Pref"),
    QT_TRANSLATE_NOOP("Toolbar face", "Help"), QT_TRANSLATE_NOOP("Toolbar face", "About"),
    QT_TRANSLATE_NOOP("Toolbar face", "Exit"), QT_TRANSLATE_NOOP("Toolbar face", "Draw")};

void AddButton(QToolBar* bar, const Button& b, const std::function<void(int)>& command) {
  const QString word = QCoreApplication::translate("Toolbar face", FACE_NAMES[b.face]);
  QAction* action = bar->addAction(shell::ToolbarFace(b.face, word), word);
  // The object name stays the untranslated word, so a lookup by name works in every language.
  action->setObjectName(FACE_NAMES[b.face]);
  const QString prompt = QCoreApplication::translate("Toolbar", b.prompt);
  QString tip = prompt;
  if (b.shortcut != nullptr) {
    const QKeySequence keys(QString::fromLatin1(b.shortcut));
    action->setShortcut(keys);
    // The shortcut works wherever the game's window has the keyboard.
    action->setShortcutContext(Qt::WindowShortcut);
    // The first button's tip becomes "Start a new game (Ctrl+N)", with the keys spelled as the
    // platform spells them; the status tip below leaves them out.
    tip += QStringLiteral(" (%1)").arg(keys.toString(QKeySequence::NativeText));
  }
  action->setToolTip(tip);
  action->setStatusTip(prompt);
  // Copied out because the lambda outlives this call, as does its copy of `command`.
  const Command id = b.command;
  QObject::connect(action, &QAction::triggered, bar, [command, id] { command(id); });
  // The bar shows icons only, so the word and the tip are given to assistive tools explicitly.
  if (QWidget* button = bar->widgetForAction(action)) {
    button->setFixedSize(BUTTON_SIZE);
    button->setAccessibleName(action->text());
    button->setAccessibleDescription(tip);
  }
}

}  // namespace

QToolBar* CreateMainToolBar(QWidget* window, const std::function<void(int)>& command) {
  // The window owns the bar and deletes it; placing it is left to the caller.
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
  const QString minimizeTip =
      QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("Toolbar", "Minimize Pivra"),
                                    minimizeKeys.toString(QKeySequence::NativeText));
  icon->setToolTip(minimizeTip);
  icon->setAccessibleName(QCoreApplication::translate("Toolbar", "Minimize"));
  icon->setAccessibleDescription(minimizeTip);
  QObject::connect(icon, &QToolButton::clicked, bar, [command] { command(ID_MINIMIZE); });
  bar->addWidget(icon);
  // A shortcut works only through an action that belongs to a widget, hence the addAction on the
  // window below; the bar still owns the action.
  auto* minimize = new QAction(bar);
  minimize->setObjectName(QStringLiteral("minimize"));
  minimize->setShortcut(minimizeKeys);
  minimize->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(minimize, &QAction::triggered, bar, [command] { command(ID_MINIMIZE); });
  window->addAction(minimize);

  for (const Button& b : BUTTONS) {
    // Tested first, since AddButton would index FACE_NAMES with -1.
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
