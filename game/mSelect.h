#pragma once
// Choosing a game: the random deal number, the range of numbers a player may
// type, the rule description shown beside the game lists, and the checks and
// bookkeeping of the custom-game wizard. Plain routines, so the dialogs only
// show what these answer.

#include <QString>

#include <array>
#include <cstdint>

#include "DealNumber.h"

namespace lumbra {

class cCustom;
class cData;

// A deal number drawn at random from 0 to 10^digits (the top value only when
// the draw rounds up); 0 for fewer than one digit.
DealNumber RandomGameNumber(int16_t digits);
// The same from a given draw r in [0, 1), for callers that bring their own.
DealNumber GameNumberFor(int16_t digits, double r);

// The highest number of the range, 10^digits - 1, with thousands separated by
// commas: "99,999" for 5 digits.
QString RangeMaxText(int16_t digits);
// Whether a typed game number lies strictly between 0 and the range's top.
bool GameNumberAccepted(const QString& text, int16_t digits);
// "Please enter a number between 0 and 99,999"
QString GameNumberMessage(int16_t digits);

// The eight lines describing a game's rules, in the order they are shown:
// name, piles, tableau order, multi-card order, foundation order, space
// filling card, Ace-King wrapping, suits.
struct GameDescription {
  enum Line { Name, HPiles, HOrder, HMultiOrder, GOrder, HSpace, HAK, Suit, Count };
  std::array<QString, Count> Lines;
  // False when the game's rules could not be read; Lines[HPiles] says why and
  // the other rule lines are empty.
  bool Readable = true;
};
GameDescription DescribeGame(cCustom& custom, const QString& gName);

// Copies the catalogue's names (standard games, then custom games) into the
// settings service's name table, which every game list reads.
void SyncGameNames(cData& data, const cCustom& custom);

// "" when a custom game may be saved under this name; otherwise the reason,
// for a message box. The name becomes a file in the data folder, so it must be
// a safe file name, and it must not hide a standard game.
QString CustomNameProblem(const QString& gName);

}  // namespace lumbra
