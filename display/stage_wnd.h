#pragma once
// The 3D window: the child window in which the table is shown. It owns the display chain
// (DirectDraw and Direct3D wrappers, the stage) and rebuilds it after every real resize; on
// request it steps the scene, renders it into the back buffer and presents it into itself.
// While the program is in the background it paints a snapshot of the last picture, and a left
// press is handed to the pick handler before anything else.
#include <QImage>
#include <QList>
#include <QWidget>
#include <memory>

#include "display/c3d_stage.h"
#include "display/ddraw.h"
#include "display/direct3d.h"
#include "display/present_rate.h"
#include "platform/dd/types.h"

class C3dShape;

class CStageWnd : public QWidget {
 public:
  // Called for every left press while picking is enabled: the shape under the point (client
  // device pixels), or null.
  using PickHandler = void (*)(C3dShape* shape, int x, int y, void* context);

  CStageWnd();
  ~CStageWnd() override;

  // Makes the window a child of parent at 1 x 1 pixel and brings the display up; false when
  // there is no parent or the display cannot be brought up. Every device the window makes, at
  // each new size, draws as the options say.
  bool Create(QWidget* parent, int id, rm::D3DCOLORMODEL colorModel,
              const rm::RenderOptions& options);
  // Steps the scene's motions, renders and presents; nonzero when a picture was drawn. Nothing
  // is drawn while the program is inactive, without a scene, or with the display down.
  int StepAndRender(double step);
  // Presents what the last render changed (all of the window after an expose or a new display).
  void PresentChanged();
  // Zero, storing nothing, while no stage exists.
  int SetScene(C3dScene* scene);
  void SetPickHandler(PickHandler handler, void* context, int enable);
  C3dShape* Pick(int x, int y);

  // Forwarded by the main frame.
  void OnActivateApp(bool active);
  void OnPaletteChanged(QWidget* changedBy);

  bool DisplayUp() const { return displayUp; }
  C3dStage* Stage() const { return stage.get(); }
  CDirectDraw* DirectDraw() const { return directDraw.get(); }
  const QImage* Snapshot() const { return snapshotBitmap.get(); }
  int Width() const { return width; }
  int Height() const { return height; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a double click is not a press of its own.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool StartDisplay();
  void StopDisplay();
  // A new client size in device pixels; a same-size or empty one changes nothing.
  void OnSize(int cx, int cy);

  std::unique_ptr<CDirectDraw> directDraw;
  std::unique_ptr<CDirect3D> direct3D;
  std::unique_ptr<C3dStage> stage;
  C3dScene* scene = nullptr;
  int sceneSet = 0;
  int width = 320, height = 240;
  dd::RECT screenRect{0, 0, 320, 240};
  int fullUpdate = 1;
  int active = 0;
  std::unique_ptr<QImage> snapshotBitmap;
  std::unique_ptr<QList<QRgb>> snapshotPalette;
  int pickEnabled = 0;
  PickHandler pickHandler = nullptr;
  void* pickContext = nullptr;
  rm::D3DCOLORMODEL colorModel = rm::D3DCOLOR_MONO;
  rm::RenderOptions renderOptions;
  bool displayUp = false;
  bool rendering = false;
  PresentRate presentRate;
};
