#pragma once
// The catalogue: the five standard games built in and the custom games kept
// as ".gam" files in the data folder. It reads a game's seven rule
// parameters and loads a game into the definition.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Types.h"

namespace lumbra {

class cGames;

// A run order that follows the tableau's own order (the value 0 of
// MultiOrder, which therefore never means kUpSameSuit).
constexpr int32_t kRunAsTableau = 0;

// The seven rule parameters that make a game.
struct GameRules {
  int32_t HomeOrder = kDownAnySuit;    // tableau order (OrderCode)
  int32_t MultiOrder = kDownSameSuit;  // run order, or kRunAsTableau
  int32_t GoalOrder = kUpAltColor;     // foundation order (OrderCode)
  int16_t Space = kAnyCard;            // rank that may fill an empty pile
  int16_t Piles = 10;                  // tableau piles
  int16_t Ak = 1;                      // Ace-King wrapping: 0 no, 1 yes
  int32_t Suits = kFourSuits;          // SuitCount

  bool operator==(const GameRules&) const = default;
};

enum class LoadResult { Ok, Missing, Unreadable, OutOfRange };

// Why a custom game could not be loaded, in words for a message box.
std::string LoadResultText(LoadResult r, const std::string& gName);

class cCustom {
 public:
  static constexpr int kStandardGames = 5;
  static const std::vector<std::string>& StandardNames();
  static bool IsStandard(const std::string& gName);
  static GameRules StandardRules(const std::string& gName);

  cCustom(cGames& games, std::filesystem::path dataFolder);

  // Rebuilds the list of custom games from the data folder, sorted by name.
  void Init();
  int16_t TotalGames() const { return static_cast<int16_t>(mFiles.size()); }
  std::string gName(int i) const;
  std::filesystem::path gPath(int i) const;
  // All game names, numbered from 1: the standard games, then the custom ones.
  std::vector<std::string> AllNames() const;
  // Adds a game that the wizard has just written, at the end of the list.
  void AddGame(const std::string& gName);
  const std::filesystem::path& DataFolder() const { return mFolder; }
  std::filesystem::path FileFor(const std::string& gName) const;

  // Reads the seven parameters of a game. On failure the readers keep the
  // values of the last successful call.
  LoadResult InitGame(const std::string& gName);
  // Loads a game into the definition; on failure the definition is untouched.
  LoadResult SelectGame(const std::string& gName);

  // Parses the text of a game file; every value must lie in its set.
  static LoadResult ParseRules(const std::string& text, GameRules& out);
  // The line a game file holds, without the line break.
  static std::string FormatRules(const GameRules& r);
  // The longest game name in bytes: its file name, with the extension,
  // must fit the 255 bytes a file name may have.
  static constexpr std::size_t kMaxNameBytes = 255 - 4;
  // Writes a custom game file. False when it could not be written.
  bool WriteGame(const std::string& gName, const GameRules& r) const;

  int16_t hOrder() const { return static_cast<int16_t>(mRules.HomeOrder); }
  int16_t hMultiOrder() const { return static_cast<int16_t>(mRules.MultiOrder); }
  int16_t gOrder() const { return static_cast<int16_t>(mRules.GoalOrder); }
  int16_t hSpace() const { return mRules.Space; }
  int16_t hPiles() const { return mRules.Piles; }
  int16_t hAk() const { return mRules.Ak; }
  int16_t GetSuit() const { return static_cast<int16_t>(mRules.Suits); }
  const GameRules& Rules() const { return mRules; }

  // Fills the definition from a set of rules (the fixed layout around them).
  static void Load(cGames& games, const GameRules& r);

 private:
  cGames& mGames;
  std::filesystem::path mFolder;
  std::vector<std::string> mFiles;  // file names with their extension
  GameRules mRules{};
};

}  // namespace lumbra
