/*
 * Builds random deal numbers by scaling a draw in [0, 1) by a power of ten, judges typed numbers
 * in double precision, and writes rule descriptions from cCustom once a game is loaded into it. It
 * also copies catalogue names into cData and checks names for custom games. TenTo caps every power
 * at kMaxDigits, so deal generation, range text and the acceptance test all agree past 15 digits.
 */
#include "mSelect.h"

#include <QRandomGenerator>

#include <cmath>

#include "NameCheck.h"
#include "Types.h"
#include "cCustom.h"
#include "cData.h"

namespace lumbra {

namespace {
// More digits count as 15: TenTo(20) and RangeMaxText(20) both use 15.
constexpr int kMaxDigits = 15;

double TenTo(int16_t digits) { return std::pow(10.0, std::min<int>(digits, kMaxDigits)); }

QString Words(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Example: 5 digits with r = 0.123456 gives 12345.6, which rounds to 12346. r = 0.999996 gives
// 99999.6, which rounds to the top value 100000.
DealNumber GameNumberFor(int16_t digits, double r) {
  if (digits < 1) return DealNumber::FromNumber(0);
  return DealNumber::FromNumber(static_cast<int64_t>(RoundHalfEven(TenTo(digits) * r)));
}

DealNumber RandomGameNumber(int16_t digits) {
  return GameNumberFor(digits, QRandomGenerator::global()->generateDouble());
}

QString RangeMaxText(int16_t digits) {
  if (digits < 1) return QStringLiteral("0");
  // Commas go in from the right every three places: 7 digits gives "9999999", then "9999,999",
  // then "9,999,999".
  QString plain(std::min<int>(digits, kMaxDigits), u'9');
  for (int i = plain.size() - 3; i > 0; i -= 3) plain.insert(i, u',');
  return plain;
}

bool GameNumberAccepted(const QString& text, int16_t digits) {
  double value = 0;
  // Text that does not parse as a number is refused before any range check.
  if (!DealNumber::ParseNumber(text.toStdString(), value)) return false;
  // Compared in double precision: every whole number of up to 15 digits is
  // exact there, so the numbers just below the top are not refused.
  const double top = TenTo(digits) - 1;
  // With 5 digits the top is 99999: 1 and 99998 pass, while 0 and 99999 do not.
  return value > 0 && value < top;
}

QString GameNumberMessage(int16_t digits) {
  return QStringLiteral("Please enter a number between 0 and ") + RangeMaxText(digits);
}

GameDescription DescribeGame(cCustom& custom, const QString& gName) {
  GameDescription d;
  d.Lines[GameDescription::Name] = gName;
  // Every accessor below reads what InitGame loaded, so they are used only after it succeeds.
  const LoadResult r = custom.InitGame(gName.toStdString());
  if (r != LoadResult::Ok) {
    // The readers still hold the last game's rules: showing them would
    // describe a different game.
    d.Readable = false;
    d.Lines[GameDescription::HPiles] = Words(LoadResultText(r, gName.toStdString()));
    return d;
  }
  auto& L = d.Lines;
  L[GameDescription::HPiles] = QStringLiteral("No. of Tableau Piles : ") + QString::number(custom.hPiles());
  L[GameDescription::HOrder] = QStringLiteral("Tableau Arranging Order : ") + Words(OrderText(custom.hOrder()));
  L[GameDescription::HMultiOrder] =
      QStringLiteral("Multi Card Arranging Order : ") + Words(OrderText(custom.hMultiOrder()));
  L[GameDescription::GOrder] = QStringLiteral("Foundation Card Arranging Order : ") + Words(OrderText(custom.gOrder()));
  L[GameDescription::HSpace] = QStringLiteral("Tableau Space Filling Card : ") + Words(RankText(custom.hSpace()));
  const int ak = custom.hAk();
  // An hAk value other than 0 or 1 leaves the value part empty after the caption.
  L[GameDescription::HAK] = QStringLiteral("Tableau Ace-King Wrapping : ") + (ak == 0   ? QStringLiteral("False")
                                                                              : ak == 1 ? QStringLiteral("True")
                                                                                        : QString());
  L[GameDescription::Suit] = QStringLiteral("Number of Suits : ") + Words(SuitTypeText(custom.GetSuit()));
  return d;
}

void SyncGameNames(cData& data, const cCustom& custom) {
  const auto names = custom.AllNames();
  data.SetTotalGames(static_cast<int16_t>(names.size()));
  // cData numbers games from 1, so the first catalogue name goes into slot 1.
  for (std::size_t i = 0; i < names.size(); ++i) data.SetGame(static_cast<int>(i + 1), Words(names[i]));
}

QString CustomNameProblem(const QString& gName) {
  // The checks run in order and the first problem found is the answer: empty or blank, unsafe
  // characters, standard name, then length in UTF-8 bytes.
  if (gName.trimmed().isEmpty()) return QStringLiteral("Please enter a name for the new game.");
  const QString unsafe = NameCheck(gName);
  if (!unsafe.isEmpty()) return unsafe;
  if (cCustom::IsStandard(gName.toStdString()))
    return QStringLiteral("\"%1\" is the name of a standard game. Please choose another name.").arg(gName);
  if (static_cast<std::size_t>(gName.toUtf8().size()) > cCustom::kMaxNameBytes)
    return QStringLiteral("The name is too long to be used as a file name. Please choose a shorter name.");
  return {};
}

}  // namespace lumbra
