#pragma once
// The small icons of the dialogs' lists, drawn once.

#include <QIcon>

namespace lumbra::DialogIcons {

QIcon Player();  // a head and shoulders
QIcon Game();    // a small fanned pair of cards
QIcon Folder();  // a group of entries in a tree
QIcon Root();    // the root of a tree
QIcon Leaf();    // one picture in a tree
QIcon Number();  // an entry of the random-range chooser

}  // namespace lumbra::DialogIcons
