#include "app/domino_app.h"

#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <memory>

#include "app/aids/aid_settings.h"
#include "app/language.h"
#include "app/settings.h"
#include "game/rules/state.h"
#include "platform/shell/profile.h"
#include "platform/sound/sound.h"

namespace {
// How long the start display turns before a kept game takes its place.
constexpr int KEPT_GAME_DELAY_MS = 1500;
}  // namespace

CDominoApp::CDominoApp(int& argc, char** argv)
    : application(argc, argv),
      // The idle hook runs only between game steps, as a message loop's idle time does; a
      // tick that meets a step is dropped, and the hook goes on.
      idleHook([this] {
        bool more = true;
        if (frame) frame->guard.Run([&] { more = OnIdle(idleCount++); });
        return more;
      }) {
  QApplication::setApplicationName(QStringLiteral("Pivra"));
  // Docks and task switchers find the installed desktop entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(PIVRA_APP_ID));
  // The desktop's language, before any window is made.
  InstallTranslations();
  // The game keeps one settings file of its own. Qt's dialogs would also keep their history
  // in a file of Qt's (QtProject.conf); a folder that cannot exist keeps them from writing it.
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/no-settings"));
  }
}

CDominoApp::~CDominoApp() {
  // The window and its table go first; then the sound device is closed.
  frame.reset();
  sound::ShutdownSound();
}

bool CDominoApp::InitInstance() {
  g_restoreState = 0;
  const std::string settings = profile::SettingsPath();
  ReadSpeedAndDominoSet(settings);
  const rm::RenderOptions drawing = ReadDrawingOptions(settings);

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  g_gameMode = 0;
  frame = std::make_unique<CMainFrame>(screen, drawing);

  ReadBackgroundAndSound(settings);
  ReadPuterLevel(settings);
  g_aids = ReadAidSettings(settings);
  if (g_dominoSet > 6 || g_dominoSet < 1) g_dominoSet = 1;
  FillPipTables();
  FillHandSlots();
  g_playerTurn = 0;

  frame->showFullScreen();
  frame->raise();
  frame->activateWindow();
  frame->update();

  // The start display: the double six turning slowly on black, whatever the background setting.
  frame->BuildTableScene();
  frame->game.PlaceDomino(28, C3dTriple(0.0, -7.0, 0.0), 1);
  if (C3dScene* scene = frame->dominoTable.GetScene()) scene->SetBackgroundColor(0.0, 0.0, 0.0);
  frame->RenderTable();
  frame->ReportReady();
  idleHook.Start(frame->windowHandle());
  return true;
}

bool CDominoApp::OnIdle(long) {
  if (g_gameMode >= 2) return false;
  if (frame) frame->RenderTable();
  return true;
}

void CDominoApp::OpenGameGivenOnCommandLine(const QStringList& arguments) {
  if (!frame) return;
  if (arguments.size() < 2) {
    if (!g_aids.keepGame) return;
    WhenActive([this] {
      QTimer::singleShot(KEPT_GAME_DELAY_MS, frame.get(), [this] {
        if (frame) frame->OpenKeptGame();
      });
    });
    return;
  }
  const std::string path = QFile::encodeName(arguments.at(1)).toStdString();
  // The opened table is drawn once; it must wait until the game is the active application, as
  // nothing draws while it is in the background.
  WhenActive([this, path] {
    if (frame) frame->OpenGameFile(path);
  });
}

void CDominoApp::WhenActive(const std::function<void()>& open) {
  if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
    QTimer::singleShot(0, frame.get(), open);
    return;
  }
  QObject* context = frame.get();
  auto opened = std::make_shared<bool>(false);
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, context,
                   [context, opened, open](Qt::ApplicationState state) {
                     if (state != Qt::ApplicationActive || *opened) return;
                     *opened = true;
                     QTimer::singleShot(0, context, open);
                   });
}

int CDominoApp::Run() {
  InitInstance();
  OpenGameGivenOnCommandLine(QCoreApplication::arguments());
  return QApplication::exec();
}
