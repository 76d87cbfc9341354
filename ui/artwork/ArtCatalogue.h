#pragma once
// The numbered pictures and named colours the player chooses among: the
// groups of background pictures and card backs as the options dialog lists
// them, and the 25 named background colours. Plain data, no drawing.

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace lumbra {

struct PictureGroup {
  const char* name;  // "Bricks"
  int base;          // the group's first picture is base + 1
  int count;
};

// Background pictures: 33 in eight groups, numbers 1 to 73.
const QList<PictureGroup>& BackgroundGroups();
// Card backs: 16 in five groups, numbers 501 to 544.
const QList<PictureGroup>& DeckGroups();

// The list name of picture i (1-based) of a group: "Bricks 03".
QString PictureListName(const PictureGroup& group, int i);
// Every number of a set of groups, in list order.
QList<int> PictureNumbers(const QList<PictureGroup>& groups);
// The group a number belongs to and its place in it (1-based), if any.
struct PicturePlace {
  const PictureGroup* group;
  int index;
};
std::optional<PicturePlace> FindPicture(const QList<PictureGroup>& groups, int number);

// Background numbers of the colours.
inline constexpr int kCustomColorBG = 1000;
inline constexpr int kFirstNamedColor = 1001;
inline constexpr int kLastNamedColor = 1025;
inline constexpr int kOfferedNamedColors = 20;  // 1001 to 1020 are listed

struct NamedColor {
  QString name;
  int32_t rgb;  // red + 256 * green + 65536 * blue
};
// The named colour with background number 1001 to 1025; none otherwise.
std::optional<NamedColor> NamedColorOf(int number);

}  // namespace lumbra
