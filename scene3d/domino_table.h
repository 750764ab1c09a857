#pragma once
// The game's table: the scene with its lights and camera, three prototype shapes (body, centre
// bar, pip) that are never shown themselves, and the 28 domino shapes that show the body's mesh.
// The main frame owns one and calls BuildTableScene for every new table and PlaceDomino for
// every domino put down.
//
// Ownership: the table owns the dominoes and its directional light; the scene owns the three
// prototypes (in its ownedFrames), so they go with the scene. Tables are independent of each
// other: a tool, a benchmark and a test may each hold one while the game holds another.
//
// Game values come in as arguments, since this layer knows nothing of the game: the settings for
// the build, and the domino's pips and whether a hand has been dealt for a placement. The
// caller counts placements. Which window shows the table is the owner's business: it supplies
// a SceneAttachment that is told to show a scene, or none (null).
#include <functional>
#include <memory>

#include "scene3d/light.h"
#include "scene3d/owning_list.h"
#include "scene3d/scene.h"
#include "scene3d/shape.h"
#include "scene3d/triple.h"

class CDominoTable {
 public:
  // The shape table as GetShape reads it: 1 to 28 the dominoes by number, then the three
  // prototypes; 0 is empty.
  static constexpr int DOMINO_COUNT = 28;
  static constexpr int BODY_PROTOTYPE = 29;
  static constexpr int BAR_PROTOTYPE = 30;
  static constexpr int PIP_PROTOTYPE = 31;
  static constexpr int SHAPE_TABLE_SIZE = 32;

  using SceneAttachment = std::function<void(C3dScene* scene)>;

  explicit CDominoTable(SceneAttachment attach = {});
  CDominoTable(const CDominoTable&) = delete;
  CDominoTable& operator=(const CDominoTable&) = delete;
  // Takes down whatever is still built.
  ~CDominoTable();

  void SetSceneAttachment(SceneAttachment attach) { attachScene = std::move(attach); }

  // Discards the previous table and builds a new one in the colours of the domino set (set
  // to 1 when outside 1 to 6) and of the background choice (2 to 5; others leave it black).
  // The 28 dominoes are made but not yet in the scene. Returns true.
  bool BuildTableScene(int& dominoSet, int backgroundChoice);
  // Puts the domino into the scene at position (scene coordinates), with its centre bar and
  // the pips of its two values (pipLow on the +y half, pipHigh on the -y half), turned face
  // down when faceUp is 0, and turning slowly while no hand has been dealt. Once per domino
  // and build.
  void PlaceDomino(int domino, int pipLow, int pipHigh, const C3dTriple& position, int faceUp,
                   bool noHandDealt);
  // Shows no scene and deletes the scene with its prototypes (the window is going away).
  void DestroyScene();

  // Recolour the built table in place, as the Preferences command does: set colours go to the
  // prototypes (a set outside 1 to 6 counts as 1); a background choice of 1 or less gives
  // black, 2 to 5 their colours, and above 5 leaves the background as it is.
  void ApplyDominoSet(int set);
  void ApplyBackground(int choice);

  // Null before the first build.
  C3dScene* GetScene() const { return scene; }
  // Domino 1 to 28, or null outside that range and before the first build.
  C3dShape* Domino(int domino) const;
  // The entry of the shape table, or null for entry 0 or an index outside it. The pointers
  // stay the table's or the scene's.
  C3dShape* GetShape(int index) const;
  // The domino a picked shape stands for: the domino itself for its body, the domino that
  // carries it for a pip or a centre bar; null for any other shape.
  C3dShape* DominoOf(C3dShape* shape) const;
  // This table's directional light; null before the first build.
  C3dDirLight* TableLight();

 private:
  void DeleteDominoes();
  void ShowScene(C3dScene* shown);
  // The domino whose wrapper is object, or null.
  C3dShape* OwnDomino(const CObject* object) const;

  SceneAttachment attachScene;
  C3dScene* scene = nullptr;
  // Made by every build; entry 0 stays empty so that a domino's number is its index.
  std::unique_ptr<C3dShape> dominoes[DOMINO_COUNT + 1];
  // Owned by the scene's ownedFrames; null while there is no scene.
  C3dShape* bodyPrototype = nullptr;
  C3dShape* barPrototype = nullptr;
  C3dShape* pipPrototype = nullptr;
  // Shining onto every scene this table builds; each build makes its engine objects anew.
  C3dDirLight tableLight;
  // The centre bars and pips of the placed dominoes. Their frames hang under the dominoes and
  // the pick finds them through their wrappers, so they live until the next build.
  COwningList pieceClones;
};
