#pragma once
// The small icons of the dialogs' trees and choosers, drawn once. Players
// and games wear the icons the statistics windows give them.

#include <QIcon>

namespace lumbra::DialogIcons {

QIcon Folder();  // a group of entries in a tree
QIcon Root();    // the root of a tree
QIcon Leaf();    // one picture in a tree
QIcon Number();  // an entry of the random-range chooser

}  // namespace lumbra::DialogIcons
