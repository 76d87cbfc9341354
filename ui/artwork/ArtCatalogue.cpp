/*
 * Static tables of background and card-back groups and of named colours, with lookups between list
 * positions and picture numbers. Nothing here draws.
 */
#include "ArtCatalogue.h"

namespace lumbra {

const QList<PictureGroup>& BackgroundGroups() {
  // Numbers run from base + 1: Bricks covers 1 to 5, Marbles 11 to 13.
  static const QList<PictureGroup> groups{
      {"Bricks", 0, 5}, {"Marbles", 10, 3},  {"Paper", 20, 5}, {"Rocks", 30, 4},
      {"Stars", 40, 3}, {"Surfaces", 50, 5}, {"Water", 60, 5}, {"Wood", 70, 3},
  };
  return groups;
}

const QList<PictureGroup>& DeckGroups() {
  static const QList<PictureGroup> groups{
      {"Flowers", 500, 3}, {"Garden", 510, 2}, {"Geometry", 520, 3}, {"Misc", 530, 3}, {"Nature", 540, 4},
  };
  return groups;
}

QString PictureListName(const PictureGroup& group, int i) {
  // i is written after a literal 0, giving "Bricks 03" for i = 3.
  return QStringLiteral("%1 0%2").arg(QLatin1String(group.name)).arg(i);
}

QList<int> PictureNumbers(const QList<PictureGroup>& groups) {
  QList<int> numbers;
  for (const PictureGroup& g : groups) {
    // Group order first, then 1 to count within each group.
    for (int i = 1; i <= g.count; ++i) numbers.append(g.base + i);
  }
  return numbers;
}

std::optional<PicturePlace> FindPicture(const QList<PictureGroup>& groups, int number) {
  for (const PictureGroup& g : groups) {
    // Example: 13 falls in Marbles (10, 3) at index 3. The group pointer points into `groups`.
    if (number > g.base && number <= g.base + g.count) return PicturePlace{&g, number - g.base};
  }
  return std::nullopt;
}

std::optional<NamedColor> NamedColorOf(int number) {
  struct Entry {
    const char* name;
    int r, g, b;
  };
  // 25 entries, one for each number from 1001 to 1025, in order.
  static constexpr Entry kColors[] = {
      {"Blue", 0, 0, 255},
      {"Brown", 165, 42, 42},
      {"Chocolate", 210, 105, 30},
      {"Corn Flower", 100, 149, 237},
      {"Crimson", 220, 20, 60},
      {"Dark Blue", 0, 0, 139},
      {"Dark Green", 0, 100, 0},
      {"Dark Magenta", 139, 0, 139},
      {"Dark Olive Green", 85, 107, 47},
      {"Dark Red", 139, 0, 0},
      {"Dark Slate Blue", 72, 61, 139},
      {"Dark Slate Gray", 47, 79, 79},
      {"Dark Violet", 148, 0, 211},
      {"Deep Pink", 255, 20, 147},
      {"Deep Sky Blue", 0, 191, 255},
      {"Forest Green", 34, 139, 34},
      {"Green", 0, 128, 0},
      {"Indigo", 75, 0, 130},
      {"Orange Red", 255, 69, 0},
      {"Purple", 128, 0, 128},
      {"Red", 255, 0, 0},
      {"Saddle Brown", 139, 69, 19},
      {"Sea Green", 46, 139, 87},
      {"Sienna", 160, 82, 45},
      {"Tomato", 255, 99, 71},
  };
  // The range check keeps the index inside the 25 entries.
  if (number < kFirstNamedColor || number > kLastNamedColor) return std::nullopt;
  const Entry& e = kColors[number - kFirstNamedColor];
  // Red in the low byte: Blue (0, 0, 255) gives 255 * 65536 = 16711680.
  return NamedColor{QString::fromLatin1(e.name), e.r + 256 * e.g + 65536 * e.b};
}

}  // namespace lumbra
