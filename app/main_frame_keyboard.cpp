// The main frame's keys on the table and the keyboard's mark: arrows move the focus, Enter and
// Space press where it is, and the accessible table reads the focus and where it shows.
#include <QKeyEvent>
#include <cmath>
#include <utility>

#include "app/main_frame.h"

void CMainFrame::PlaceFocusMark() {
  PlacedDomino place;
  C3dScene* scene = dominoTable.GetScene();
  if (scene != nullptr && keyboard.Active() && keyboard.MarkPlace(place)) {
    focusMark.Show(scene, place.position.x, place.position.y, place.position.z, place.angle);
  } else {
    focusMark.Hide();
  }
}

KeyboardPlay::Target CMainFrame::FocusedTarget() const {
  return keyboard.Active() ? keyboard.Focused() : KeyboardPlay::Target{};
}

QRect CMainFrame::PlaceRect(const PlacedDomino& place) const {
  C3dStage* stage = stageWnd.Stage();
  if (stage == nullptr) return QRect();
  // The domino's four corners, turned as it lies.
  const double turn = place.angle * 3.14159265358979323846 / 180.0;
  const double c = std::cos(turn), s = std::sin(turn);
  QRect box;
  for (const auto& [dx, dy] : {std::pair{-0.5, -1.0}, {0.5, -1.0}, {0.5, 1.0}, {-0.5, 1.0}}) {
    const C3dTriple corner(place.position.x + dx * c - dy * s, place.position.y + dx * s + dy * c,
                           place.position.z);
    int x = 0, y = 0;
    if (!stage->ProjectToScreen(corner, x, y)) return QRect();
    box |= QRect(x, y, 1, 1);
  }
  const qreal ratio = stageWnd.devicePixelRatioF();
  return QRect(
      QPoint(static_cast<int>(box.left() / ratio), static_cast<int>(box.top() / ratio)),
      QPoint(static_cast<int>(box.right() / ratio), static_cast<int>(box.bottom() / ratio)));
}

void CMainFrame::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      MoveFocus(-1);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      MoveFocus(1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      PressFocus();
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void CMainFrame::MoveFocus(int step) {
  guard.Run([this, step] {
    if (!keyboard.Move(step)) return;
    RenderTable();
    accessibleTable->FocusMoved();
  });
}

void CMainFrame::PressFocus() {
  if (guard.StepRunning()) return;
  keyboard.Activate();
  accessibleTable->PlayerActs();
  const KeyboardPlay::Target target = keyboard.Focused();
  switch (target.kind) {
    case KeyboardPlay::Kind::HAND:
      guard.RunStep([this, target] {
        game.OnDominoClicked(g_playerSlot[target.index]);
        if (LiftedSlot() >= 0) keyboard.StartOnEnds();
        // A lift renders already; the mark still has to show on a table that did not change.
        RenderTable();
      });
      break;
    case KeyboardPlay::Kind::END:
      guard.RunStep([this, target] { game.OnPlayLiftedDomino(target.index); });
      break;
    case KeyboardPlay::Kind::NONE:
      return;
  }
  accessibleTable->FocusMoved();
}
