#include "scene3d/domino_table.h"

#include <memory>

#include "scene3d/domino_colors.h"
#include "scene3d/matrix.h"
#include "scene3d/pip_layout.h"

namespace {

// The domino body is 1 by 2 by 0.4; its pips face the camera on the z = -0.2 side.
constexpr double BAR_RADIUS = 0.05;
constexpr double BAR_HALF_LENGTH = 0.35;
constexpr double BAR_Z = -0.19;
constexpr double PIP_RADIUS = 0.095;
constexpr int PIP_BANDS = 16;
constexpr double PIP_Z = -0.17;
constexpr double HALF_CENTRE = 0.5;  // the first half at +0.5, the second at -0.5
// Turning while no hand has been dealt: radians per scene step about (1, 1, 0).
constexpr double DISPLAY_TURN = 0.04;

void Paint(C3dShape* shape, const TableColor& color) {
  if (shape) shape->SetColor(color.red, color.green, color.blue);
}

}  // namespace

CDominoTable::CDominoTable(SceneAttachment attach) : attachScene(std::move(attach)) {}

CDominoTable::~CDominoTable() {
  DestroyScene();
  DeleteDominoes();
}

C3dDirLight* CDominoTable::TableLight() {
  return tableLight.frame ? &tableLight : nullptr;
}

C3dShape* CDominoTable::Domino(int domino) const {
  if (domino < 1 || domino > DOMINO_COUNT) return nullptr;
  return dominoes[domino].get();
}

C3dShape* CDominoTable::GetShape(int index) const {
  switch (index) {
    case BODY_PROTOTYPE:
      return bodyPrototype;
    case BAR_PROTOTYPE:
      return barPrototype;
    case PIP_PROTOTYPE:
      return pipPrototype;
    default:
      return Domino(index);
  }
}

C3dShape* CDominoTable::OwnDomino(const CObject* object) const {
  if (object == nullptr) return nullptr;
  for (const std::unique_ptr<C3dShape>& domino : dominoes) {
    if (domino && static_cast<const CObject*>(domino.get()) == object) return domino.get();
  }
  return nullptr;
}

C3dShape* CDominoTable::DominoOf(C3dShape* shape) const {
  if (shape == nullptr) return nullptr;
  // Pips and bars hang straight under their domino: climb the frames through the wrappers
  // their application data holds, the shape's own first.
  rm::Ref<rm::Frame> step(shape->frame.Get());
  while (step) {
    if (C3dShape* domino = OwnDomino(reinterpret_cast<const CObject*>(step->GetAppData())))
      return domino;
    rm::Ref<rm::Frame> parent;
    if (FAILED(step->GetParent(parent.Out()))) return nullptr;
    step = parent;
  }
  return nullptr;
}

void CDominoTable::ShowScene(C3dScene* shown) {
  if (attachScene) attachScene(shown);
}

void CDominoTable::DestroyScene() {
  if (!scene) return;
  ShowScene(nullptr);
  delete scene;  // the prototypes go with it
  scene = nullptr;
  bodyPrototype = barPrototype = pipPrototype = nullptr;
}

void CDominoTable::DeleteDominoes() {
  for (std::unique_ptr<C3dShape>& domino : dominoes) domino.reset();
  pieceClones.Clear();
}

bool CDominoTable::BuildTableScene(int& dominoSet, int backgroundChoice) {
  DestroyScene();
  DeleteDominoes();

  scene = new C3dScene();
  scene->Create();
  scene->ambientLight.SetColor(0.7, 0.7, 0.7);

  // A grey light shining along +z, onto the faces that look at the camera.
  tableLight.Create(0.9, 0.9, 0.9);
  scene->AddChild(&tableLight);
  tableLight.SetPosition(0, 0, 5);
  tableLight.SetDirection(0, 0, 1);

  scene->SetCameraPosition(C3dTriple(0, -12.2, -10));
  scene->SetCameraDirection(C3dTriple(0, 0.5, 1));

  auto* bar = new C3dShape();
  bar->BuildTube(-2 * BAR_HALF_LENGTH, 0, 0, BAR_RADIUS, true, 0, 0, 0, BAR_RADIUS, true, 8);
  auto* pip = new C3dShape();
  pip->BuildSphere(PIP_RADIUS, PIP_BANDS);
  auto* body = new C3dShape();
  body->BuildCuboid(1, 2, 0.4);
  barPrototype = bar;
  pipPrototype = pip;
  bodyPrototype = body;

  if (dominoSet < FIRST_DOMINO_SET || dominoSet > LAST_DOMINO_SET) dominoSet = FIRST_DOMINO_SET;
  ApplyDominoSet(dominoSet);

  scene->ownedFrames.AddTail(body);
  scene->ownedFrames.AddTail(bar);
  scene->ownedFrames.AddTail(pip);

  TableColor background{};
  if (TableBackgroundColor(backgroundChoice, &background))
    scene->SetBackgroundColor(background.red, background.green, background.blue);

  for (int i = 1; i <= DOMINO_COUNT; ++i) dominoes[i].reset(body->MakeClone());

  ShowScene(scene);
  return true;
}

void CDominoTable::PlaceDomino(int domino, int pipLow, int pipHigh, const C3dTriple& position,
                               int faceUp, bool noHandDealt) {
  C3dShape* d = Domino(domino);
  if (!scene || !d) return;
  scene->AddChild(d);

  C3dShape* bar = barPrototype->MakeClone();
  pieceClones.AddTail(bar);
  d->AddChild(bar);
  // The clone keeps the prototype's turn, so the bar runs along the domino's x axis.
  bar->SetPosition(-BAR_HALF_LENGTH, 0, BAR_Z);

  const struct {
    int value;
    double centre;
  } halves[2] = {{pipLow, HALF_CENTRE}, {pipHigh, -HALF_CENTRE}};
  for (const auto& half : halves) {
    for (const PipSpot& spot : PipLayout(half.value)) {
      C3dShape* pip = pipPrototype->MakeClone();
      pieceClones.AddTail(pip);
      d->AddChild(pip);
      pip->SetPosition(spot.x, half.centre + spot.offset, PIP_Z);
    }
  }

  d->SetPosition(position.x, position.y, position.z);
  if (faceUp == 0) {
    // Half a turn about its own y axis: the pips face away, the first half stays toward +y.
    C3dMatrix turn;
    turn.Rotate(0, 180, 0);
    d->AddTransform(turn, 1);
  }
  if (noHandDealt) d->SetRotation(1, 1, 0, DISPLAY_TURN);
}

void CDominoTable::ApplyDominoSet(int set) {
  const DominoSetColors& colors = DominoSetColor(set);
  Paint(barPrototype, colors.pips);
  Paint(pipPrototype, colors.pips);
  Paint(bodyPrototype, colors.body);
}

void CDominoTable::ApplyBackground(int choice) {
  if (!scene) return;
  TableColor background{0, 0, 0};
  if (choice > 1 && !TableBackgroundColor(choice, &background)) return;
  scene->SetBackgroundColor(background.red, background.green, background.blue);
}
