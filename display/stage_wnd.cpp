#include "display/stage_wnd.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/dd/present.h"
#include "scene3d/shape.h"

CStageWnd::CStageWnd() {
  // The kept picture or the snapshot covers the whole window; Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

CStageWnd::~CStageWnd() {
  StopDisplay();
}

bool CStageWnd::Create(QWidget* parent, int id, rm::D3DCOLORMODEL model,
                       const rm::RenderOptions& options) {
  if (parent == nullptr) return false;
  colorModel = model;
  renderOptions = options;
  setParent(parent);
  setObjectName(QStringLiteral("stage%1").arg(id));
  setGeometry(0, 0, 1, 1);
  width = height = 1;
  screenRect = dd::ScreenRectOf(this);
  show();
  return StartDisplay();
}

bool CStageWnd::StartDisplay() {
  displayUp = false;
  if (!directDraw) directDraw = std::make_unique<CDirectDraw>();
  if (!directDraw->Open()) return false;
  if (!directDraw->SetUpWindow(this, width, height)) return false;
  if (!direct3D) direct3D = std::make_unique<CDirect3D>();
  if (!direct3D->Attach(*directDraw)) return false;
  if (!direct3D->CreateDevice(colorModel)) return false;
  if (!stage) stage = std::make_unique<C3dStage>();
  // The stage's device draws into the back buffer behind the chosen device.
  rm::RenderTarget target;
  if (!direct3D->GetRenderTarget(&target) || !stage->Create(target, colorModel, renderOptions))
    return false;
  stage->SetScene(scene);
  displayUp = true;
  return true;
}

void CStageWnd::StopDisplay() {
  displayUp = false;
  if (stage) {
    stage->SetScene(nullptr);
    stage.reset();
  }
  snapshotBitmap.reset();
  snapshotPalette.reset();
  direct3D.reset();
  directDraw.reset();
}

int CStageWnd::SetScene(C3dScene* shown) {
  if (!stage) return 0;
  scene = shown;
  stage->SetScene(scene);
  sceneSet = scene != nullptr ? 1 : 0;
  return 1;
}

int CStageWnd::StepAndRender(double step) {
  // A render asked for while one is presenting (from a timer during its pacing) is dropped.
  if (rendering) return 0;
  if (!active || !sceneSet) return 0;
  if (scene == nullptr) {
    sceneSet = 0;
    return 0;
  }
  if (!displayUp) return 0;
  rendering = true;
  if (fullUpdate) stage->viewport.ForceUpdate({0, 0, width, height});
  scene->Move(step);
  stage->Render();
  PresentChanged();
  fullUpdate = 0;
  rendering = false;
  return 1;
}

void CStageWnd::PresentChanged() {
  // Only what the render changed is presented; the window already shows the rest. A full
  // update (an expose, a new display) changes all of it.
  const rm::PixelRect changed = stage->device.UpdatedArea();
  dd::RECT source{0, 0, width, height};
  if (!rm::IsEmpty(changed)) source = {changed.left, changed.top, changed.right, changed.bottom};
  // A child gets no move event when the main window moves on the screen: take the window's
  // place now, or the copy would land where the window was.
  screenRect = dd::ScreenRectOf(this);
  const dd::RECT dest{screenRect.left + source.left, screenRect.top + source.top,
                      screenRect.left + source.right, screenRect.top + source.bottom};
  directDraw->primary->Blt(&dest, *directDraw->backBuffer, &source, dd::DDBLT_WAIT, nullptr);
  presentRate.Count();
}

void CStageWnd::SetPickHandler(PickHandler handler, void* context, int enable) {
  pickEnabled = enable;
  pickHandler = enable ? handler : nullptr;
  pickContext = enable ? context : nullptr;
}

C3dShape* CStageWnd::Pick(int x, int y) {
  return stage ? stage->viewport.Pick(x, y) : nullptr;
}

void CStageWnd::OnActivateApp(bool isActive) {
  active = isActive ? 1 : 0;
  if (!directDraw) return;
  directDraw->ActivatePalette(isActive);
  // The snapshot shown while inactive goes at the next render: all of the window is presented.
  if (isActive) {
    fullUpdate = 1;
    return;
  }
  snapshotPalette = directDraw->SnapshotPalette();
  snapshotBitmap = directDraw->SnapshotBitmap();
  if (snapshotBitmap) update();
}

void CStageWnd::OnPaletteChanged(QWidget*) {
  if (!active) update();
}

void CStageWnd::OnSize(int cx, int cy) {
  if (cx <= 0 || cy <= 0 || (cx == width && cy == height)) return;
  StopDisplay();
  width = cx;
  height = cy;
  screenRect = dd::ScreenRectOf(this);
  StartDisplay();
  fullUpdate = 1;
}

void CStageWnd::resizeEvent(QResizeEvent*) {
  // The back buffer has the window's device pixels, so the picture is crisp on any scale.
  const qreal ratio = devicePixelRatioF();
  OnSize(qRound(QWidget::width() * ratio), qRound(QWidget::height() * ratio));
}

void CStageWnd::paintEvent(QPaintEvent*) {
  fullUpdate = 1;
  QPainter painter(this);
  if (!active && snapshotBitmap) {
    QImage shown = *snapshotBitmap;
    if (snapshotPalette && shown.format() == QImage::Format_Indexed8) {
      shown.setColorTable(*snapshotPalette);
    }
    shown.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(QPointF(0, 0), shown);
    return;
  }
  // While active the window shows the picture it last presented, as a compositing desktop
  // keeps a window's pixels; before the first present it is black.
  if (!dd::HasPresented(this)) painter.fillRect(rect(), Qt::black);
}

void CStageWnd::mousePressEvent(QMouseEvent* event) {
  if (pickEnabled && event->button() == Qt::LeftButton) {
    const qreal ratio = devicePixelRatioF();
    const int x = static_cast<int>(event->position().x() * ratio);
    const int y = static_cast<int>(event->position().y() * ratio);
    C3dShape* shape = Pick(x, y);
    if (pickHandler) pickHandler(shape, x, y, pickContext);
  }
  QWidget::mousePressEvent(event);
}

void CStageWnd::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}
