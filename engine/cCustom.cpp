/*
 * Keeps the catalogue of games, built-in and custom, and turns a chosen name into a filled game
 * definition. Init scans the data folder for ".gam" files, and the index-based readers (gName,
 * gPath, AllNames) rely on the list it builds. InitGame takes rules from the built-in table or
 * parses them from the file with ParseRules, keeping them in mRules only on success. SelectGame
 * then hands those rules to Load, which writes the fixed layout and the rule values into the
 * cGames definition. WriteGame saves FormatRules output through a temporary file and a rename.
 */
#include "cCustom.h"

#include <algorithm>
#include <cstdlib>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "Types.h"
#include "cGames.h"

namespace lumbra {

namespace fs = std::filesystem;

namespace {
// gName strips the last four characters and kMaxNameBytes subtracts four, both relying on this
// extension being exactly four bytes long.
constexpr const char* kExtension = ".gam";

struct StandardGame {
  const char* name;
  GameRules rules;
};

// Every standard game: ten piles, any card on an empty pile, no wrapping.
constexpr GameRules Standard(int32_t home, int32_t run, int32_t goal, int32_t suits) {
  return {
      .HomeOrder = home, .MultiOrder = run, .GoalOrder = goal, .Space = kAnyCard, .Piles = 10, .Ak = 0, .Suits = suits};
}

// The order of this table sets the numbering of StandardNames, and through it the first entries of
// AllNames.
const StandardGame kStandard[] = {
    {"Spider", Standard(kDownAnySuit, kDownSameSuit, kUpSameSuit, kFourSuits)},
    {"Spider Single Suit", Standard(kDownSameSuit, kDownSameSuit, kUpSameSuit, kOneSuit)},
    {"Spider Two Suit", Standard(kDownAnySuit, kDownSameSuit, kUpSameSuit, kTwoSuits)},
    {"Scarab", Standard(kDownAnySuit, kDownAnySuit, kUpSameSuit, kFourSuits)},
    {"Plaza", Standard(kDownAnySuit, kDownAltColor, kUpAltColor, kFourSuits)},
};

// Both bounds are inclusive.
bool InRange(long v, long lo, long hi) { return v >= lo && v <= hi; }
}  // namespace

std::string LoadResultText(LoadResult r, const std::string& gName) {
  switch (r) {
    case LoadResult::Ok: return {};
    case LoadResult::Missing:
      return "The game \"" + gName + "\" cannot be found. Its file may have been moved or deleted.";
    case LoadResult::Unreadable:
      return "The game \"" + gName + "\" cannot be loaded: its file does not hold the seven rule numbers.";
    case LoadResult::OutOfRange:
      return "The game \"" + gName + "\" cannot be loaded: its file holds a rule value that no game can have.";
  }
  // Reached only for a value outside the enumerators, such as one made by a cast.
  return {};
}

const std::vector<std::string>& cCustom::StandardNames() {
  // The function-local static is built once, on the first call, and then shared by every later
  // caller.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& g : kStandard) v.emplace_back(g.name);
    return v;
  }();
  return names;
}

bool cCustom::IsStandard(const std::string& gName) {
  return std::any_of(std::begin(kStandard), std::end(kStandard),
                     [&](const StandardGame& g) { return gName == g.name; });
}

GameRules cCustom::StandardRules(const std::string& gName) {
  for (const auto& g : kStandard)
    if (gName == g.name) return g.rules;
  // An unknown name yields the default member values, so callers such as InitGame check IsStandard
  // first.
  return {};
}

cCustom::cCustom(cGames& games, fs::path dataFolder) : mGames(games), mFolder(std::move(dataFolder)) {}

void cCustom::Init() {
  mFiles.clear();
  std::error_code ec;
  // An error opening or stepping the directory ends the scan quietly, so a missing folder gives an
  // empty list rather than an exception.
  for (fs::directory_iterator it(mFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    std::error_code fec;
    // The extension match is exact and case-sensitive, so "a.GAM" is not listed; a failed type
    // check counts as not a regular file.
    if (p.extension() == kExtension && it->is_regular_file(fec)) mFiles.push_back(p.filename().string());
  }
  // Plain byte order: "Zeta" sorts before "alpha".
  std::sort(mFiles.begin(), mFiles.end());
}

std::string cCustom::gName(int i) const {
  // at() throws std::out_of_range for an index outside the list.
  const std::string& f = mFiles.at(static_cast<std::size_t>(i));
  // Drops the ".gam" extension, so "Plaza2.gam" gives "Plaza2".
  return f.substr(0, f.size() - 4);
}

fs::path cCustom::gPath(int i) const { return mFolder / mFiles.at(static_cast<std::size_t>(i)); }

std::vector<std::string> cCustom::AllNames() const {
  std::vector<std::string> names = StandardNames();
  // Custom game i therefore sits at zero-based index kStandardGames + i.
  for (int i = 0; i < TotalGames(); ++i) names.push_back(gName(i));
  return names;
}

void cCustom::AddGame(const std::string& gName) {
  std::string file = gName + kExtension;
  // The new name is appended unsorted; the next Init puts it in order. A name already listed is
  // not added again.
  if (std::find(mFiles.begin(), mFiles.end(), file) == mFiles.end()) mFiles.push_back(file);
}

fs::path cCustom::FileFor(const std::string& gName) const { return mFolder / (gName + kExtension); }

LoadResult cCustom::ParseRules(const std::string& text, GameRules& out) {
  // Seven integers separated by commas or line breaks; anything after them
  // is ignored.
  std::vector<long> v;
  std::size_t i = 0;
  // Allowing i == text.size() lets a last field with no separator after it be read. For "1,2\r\n",
  // the "\r" and "\n" split off an empty field, which is skipped.
  while (v.size() < 7 && i <= text.size()) {
    std::size_t j = text.find_first_of(",\r\n", i);
    if (j == std::string::npos) j = text.size();
    std::string field = text.substr(i, j - i);
    std::size_t b = field.find_first_not_of(" \t");
    std::size_t e = field.find_last_not_of(" \t");
    // A blank field is skipped when a line break or the end of the text follows it, so CRLF pairs
    // and blank lines pass. Only a blank field before a comma is an error, and that includes a
    // leading comma.
    if (b != std::string::npos) {
      long n = 0;
      const char* first = field.data() + b;
      const char* last = field.data() + e + 1;
      // from_chars accepts a leading '-' but not '+'. Requiring ptr == last rejects "7x" and "1
      // 2".
      auto [ptr, ec] = std::from_chars(first, last, n);
      if (ec != std::errc() || ptr != last) return LoadResult::Unreadable;
      v.push_back(n);
    } else if (j < text.size() && text[j] == ',') {
      return LoadResult::Unreadable;  // an empty field between commas
    }
    // When j is the text length, i becomes length + 1 and the loop ends.
    i = j + 1;
  }
  if (v.size() < 7) return LoadResult::Unreadable;
  if (!InRange(v[0], 0, 9) || !InRange(v[1], 0, 9) || !InRange(v[2], 0, 9) || !InRange(v[3], 0, 13) ||
      !InRange(v[4], 1, kMaxHomePiles) || !InRange(v[5], 0, 1) || !InRange(v[6], 0, 2))
    return LoadResult::OutOfRange;
  // Every value has passed its range check above, so the narrowing casts keep it unchanged.
  out = GameRules{static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2]),
                  static_cast<int16_t>(v[3]), static_cast<int16_t>(v[4]), static_cast<int16_t>(v[5]),
                  static_cast<int32_t>(v[6])};
  return LoadResult::Ok;
}

std::string cCustom::FormatRules(const GameRules& r) {
  std::ostringstream s;
  // The same comma-separated order ParseRules reads, so formatting and then parsing gives back
  // equal rules.
  s << r.HomeOrder << ',' << r.MultiOrder << ',' << r.GoalOrder << ',' << r.Space << ',' << r.Piles << ',' << r.Ak
    << ',' << r.Suits;
  return s.str();
}

bool cCustom::WriteGame(const std::string& gName, const GameRules& r) const {
  // A name that is too long is refused before anything touches the disk.
  if (gName.size() > kMaxNameBytes) return false;
  const fs::path target = FileFor(gName);
  // The text goes to a temporary file first, so the game file is the whole
  // new one or the old one, never half. Its name does not grow with the
  // game's: every name the check lets through can be written.
  std::string temp = (mFolder / ".new-game-XXXXXX").string();
  // mkstemp creates and opens a unique file, rewriting the X's in temp's own buffer, which the
  // later rename and remove then use.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const std::string text = FormatRules(r) + "\r\n";
  // A short write counts as failure; there is no retry.
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // close is always called, even after a failed write, so the descriptor is released; a failing
  // close also fails the save.
  ok = ::close(fd) == 0 && ok;
  std::error_code ec;
  // On POSIX the rename replaces an existing game file in one step.
  if (ok) fs::rename(temp, target, ec);
  if (!ok || ec) {
    // A failure to remove the temporary file is ignored, since the result is false either way.
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

LoadResult cCustom::InitGame(const std::string& gName) {
  // A standard name wins over a custom file of the same name.
  if (IsStandard(gName)) {
    mRules = StandardRules(gName);
    return LoadResult::Ok;
  }
  // Only a regular file is read: reading a named pipe would wait forever.
  std::error_code ec;
  const fs::file_status st = fs::status(FileFor(gName), ec);
  // An error from status leaves a status that exists() rejects, so it is reported as Missing.
  if (!fs::exists(st)) return LoadResult::Missing;
  if (!fs::is_regular_file(st)) return LoadResult::Unreadable;
  std::ifstream in(FileFor(gName), std::ios::binary);
  if (!in) return LoadResult::Missing;
  std::string text(4096, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Keeps only the bytes actually read; a longer file is cut at 4096 bytes, and ParseRules ignores
  // text after the seventh value.
  text.resize(static_cast<std::size_t>(in.gcount()));
  GameRules r;
  LoadResult res = ParseRules(text, r);
  // On failure mRules keeps the last successful rules.
  if (res == LoadResult::Ok) mRules = r;
  return res;
}

LoadResult cCustom::SelectGame(const std::string& gName) {
  LoadResult r = InitGame(gName);
  if (r == LoadResult::Ok) Load(mGames, mRules);
  return r;
}

void cCustom::Load(cGames& g, const GameRules& r) {
  // Every game gets no reserve piles and no waste piles.
  g.Res(0, 0, 0, 0, 0, 0, 20, 0, 0);
  g.Waste(0, 0, 0, 0, 0, 30);
  // Centres fewer than ten piles of width 1165: with 8 piles, (10 − 8) × 1165 / 2 = 1165 twips of
  // indent.
  int16_t startX = static_cast<int16_t>(RoundToInt((10 - r.Piles) * 1165 / 2.0));
  // Space goes to emptyNum, multiMove is set to 1, each pile is dealt from 44 cards, and the pile
  // count is also passed as cCardsOpen.
  g.Home(r.Piles, r.HomeOrder, 44, r.Ak, r.Space, 1, startX, 1640, 1165, 250, 20, 0, 0, 0, r.MultiOrder, r.Suits,
         r.Piles);
  // Eight goal piles start at x 2130, 1115 apart; with posWidth 0, the cards of one goal pile
  // stack at a single spot.
  g.Goal(8, r.GoalOrder, 0, 13, 0, 2130, 0, 1115, 0, 20, 0, 0);
  g.Stock(1, 2, static_cast<int16_t>(RoundToInt(1065 / 2.0)), 0, 30, 1, 0);
  // Every game, custom ones included, gets 104 cards and the tag "Spider"; the redeal count of 0
  // is dropped by Ext.
  g.Ext(11550, 200, 104, 0, "Spider", -1, 0);
}

}  // namespace lumbra
