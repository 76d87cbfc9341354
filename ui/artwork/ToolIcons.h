#pragma once
// Icons of the main toolbar and of the game-won dialog's buttons, looked up
// by the button's key: "New", "Select", "Restart", "Autoplay", "Undo",
// "Redo", "Back", "ReplayStop", "Forward", "Statistics", "Help",
// "Highscore", "Close", "Hint". Drawn as vectors at every size asked for.

#include <QIcon>
#include <QPixmap>
#include <QStringList>

namespace lumbra {

// The keys that have an icon.
const QStringList& ToolIconKeys();
// A null icon for an unknown key.
QIcon ToolIcon(const QString& key);
// One rendering of an icon, `size` logical pixels square.
QPixmap RenderToolIcon(const QString& key, int size, qreal dpr);

}  // namespace lumbra
