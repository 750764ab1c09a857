#pragma once
// The game half of the main frame: the seven operations that call each other through the
// virtual table, the line of play, the piece motion and the two commands, all over the table
// operations. A whole turn is one synchronous chain of calls.
#include <cstdint>
#include <memory>
#include <string>

#include "game/rules/puter_player.h"
#include "game/rules/state.h"
#include "game/rules/table_operations.h"

class CGameFrame {
 public:
  // Puter is made by `makePuter` for g_puterLevel, again whenever the level has changed.
  CGameFrame(TableOperations& table, PuterPlayerMaker makePuter)
      : table(table), makePuter(makePuter) {}
  virtual ~CGameFrame() = default;
  CGameFrame(const CGameFrame&) = delete;
  CGameFrame& operator=(const CGameFrame&) = delete;

  // The seven main-frame operations.
  virtual void ShowStatus(const std::string& text, int value);
  virtual void PuterTurn();
  virtual void NewHand();
  virtual void HandOver();
  virtual int GameOver();
  virtual void DrawDomino(int byPlayer);
  virtual int AfterPlay(int byPlayer);

  // Commands.
  void OnNewGame();
  void OnDrawDomino();

  // The player pressed the domino that lies at `position` (its frame's position relative to the
  // table): a hand domino is played as the down or lifted, a line domino receives the lifted one.
  void OnDominoClicked(const C3dTriple& position);
  // The player puts the lifted hand domino on the arm's open end, as a press on the arm's end
  // would, but naming the arm: the keyboard's way to play.
  void OnPlayLiftedDomino(int arm);
  // The player takes the lifted hand domino back down; nothing is then selected.
  void OnLowerDomino();

  // 1 when the domino was played on the arm, 0 when refused with a message.
  int PlayDomino(int domino, int arm, int turnOver);
  void MakeSpinner(PlacedDomino record);
  void MoveDomino(int domino, const PlacedDomino& record, int turnOver);
  void ShuffleAndDeal();

  // Places a domino and counts it in g_drawCount.
  void PlaceDomino(int domino, const C3dTriple& position, int faceUp);

  // Lays a record out on its arm again and puts its shape there at once, without animation;
  // its ends turn, and the arm's open end and click target follow, as when it was played. The
  // spinner's walk and an opened game's line use it.
  void LayOutAndShow(int arm, PlacedDomino& record);
  // The same without the ends: for the down, whose two halves open two arms.
  void ShowLaidOut(int arm, PlacedDomino& record);

  TableOperations& Table() { return table; }

  // The Puter in play: the level's, or the one a tool or test put in its place.
  PuterPlayer& Puter();
  // A tool's or test's own Puter, kept whatever the level.
  void UsePuter(std::unique_ptr<PuterPlayer> player);
  // The game state now holds an opened game: Puter is told.
  void GameOpened();

 private:
  void PlaySound(int wave);
  void TurnPuterHandFaceUp();
  void TurnEnds(int arm, PlacedDomino& record);
  void AdvanceSpinner();
  void PlayerPlays(int slot, int arm);
  // Tells the table and Puter alike.
  void Tell(const PlayReport& report);

  TableOperations& table;
  PuterPlayerMaker makePuter;
  std::unique_ptr<PuterPlayer> puter;
  int puterLevel = PUTER_CLASSIC;
};

// Seeds the shuffle; time(NULL) unless a test sets a source. Returns the previous source.
using ShuffleSeedSource = unsigned (*)();
ShuffleSeedSource SetShuffleSeedSource(ShuffleSeedSource source);

// Busy wait of at least ms milliseconds on the tick clock; no messages are handled.
void WaitMilliseconds(std::uint32_t ms);
