/*
 * Puts the game's global state and a play report into translated phrases. Nothing is cached:
 * hands, open ends and pile are read at the call, so ask only once the state holds what is to be
 * told. DominoName and EndName supply the parts that the longer texts join.
 */
#include "app/table_words.h"

#include <QCoreApplication>

#include "game/rules/state.h"

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(Table)
};

QString PipWord(int value) {
  // Only marks the words for extraction; the lookup waits for tr(), whose context must match the
  // "Table" given here.
  static const char* const WORDS[] = {
      QT_TRANSLATE_NOOP("Table", "blank"), QT_TRANSLATE_NOOP("Table", "one"),
      QT_TRANSLATE_NOOP("Table", "two"),   QT_TRANSLATE_NOOP("Table", "three"),
      QT_TRANSLATE_NOOP("Table", "four"),  QT_TRANSLATE_NOOP("Table", "five"),
      QT_TRANSLATE_NOOP("Table", "six")};
  // Values outside 0..6 never index the array: 7 comes out as "7".
  return value >= 0 && value <= 6 ? Words::tr(WORDS[value]) : QString::number(value);
}

}  // namespace

QString DominoName(int domino) {
  if (domino < 1 || domino > DOMINO_COUNT) return QString();
  if (IsDouble(domino)) return Words::tr("double %1").arg(PipWord(g_pipLow[domino]));
  // The second string is a translator's note and part of the lookup key.
  return Words::tr("%1 %2", "higher value, then lower")
      .arg(PipWord(g_pipHigh[domino]), PipWord(g_pipLow[domino]));
}

QString EndName(int arm) {
  switch (arm) {
    case 1:
      return Words::tr("right end");
    case 2:
      return Words::tr("top end");
    case 3:
      return Words::tr("left end");
    case 4:
      return Words::tr("bottom end");
    default:
      return QString();
  }
}

QString HandDominoText(int slot) {
  return DominoName(g_playerHand[slot]);
}

QString OpenEndText(int arm) {
  // Arms count from 1, the array from 0: arm 3 reads g_openEnd[2].
  return Words::tr("%1: %2", "an end of the line and the value it takes")
      .arg(EndName(arm), PipWord(g_openEnd[arm - 1]));
}

QString PuterHandText() {
  const int n = HandCount(g_puterHand);
  return n == 1 ? Words::tr("Puter holds one domino") : Words::tr("Puter holds %1 dominoes").arg(n);
}

QString BonePileText() {
  const int n = PileLeft();
  return n == 1 ? Words::tr("Bone pile: one domino") : Words::tr("Bone pile: %1 dominoes").arg(n);
}

QString ReportText(const PlayReport& report) {
  const bool player = report.byPlayer == 1;
  switch (report.event) {
    case PlayEvent::PLAYED:
      return (player ? Words::tr("You play %1 on the %2.") : Words::tr("Puter plays %1 on the %2."))
          .arg(DominoName(report.domino), EndName(report.arm));
    // Puter's draw leaves the domino unnamed, as naming it would reveal its hand.
    case PlayEvent::DREW:
      return (player ? Words::tr("You draw %1.").arg(DominoName(report.domino))
                     : Words::tr("Puter draws.")) +
             QLatin1Char(' ') + BonePileText();
    case PlayEvent::PASSED:
      return player ? Words::tr("You pass.") : Words::tr("Puter passes.");
    case PlayEvent::SCORED:
    case PlayEvent::DEALT:
    case PlayEvent::GAME_ENDED:
      break;  // the status line says these
  }
  return QString();
}
