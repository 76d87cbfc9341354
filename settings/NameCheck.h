#pragma once
// Player and game names become file names in the data folder and quoted
// fields in the score and favourites files. A name that would leave the
// folder or break a line is refused where it enters, with a message of ours.

#include <QString>

namespace lumbra {

// "" when the name is safe; otherwise a sentence saying what is wrong.
QString NameCheck(const QString& name);

}  // namespace lumbra
