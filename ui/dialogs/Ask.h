#pragma once
// The questions and messages of the game-choosing dialogs, and the colour
// chooser. Each is a modal box titled with the product name; a test puts an
// answerer in their place so that nothing waits for a click.

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace lumbra::Ask {

enum class Icon { Information, Question, Stop };

// A box with Yes and No; true on Yes.
bool YesNo(QWidget* parent, const QString& text, Icon icon = Icon::Question);
// A box with OK.
void Tell(QWidget* parent, const QString& text, Icon icon = Icon::Information);
// The colour chooser; nothing when it was cancelled.
std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial);

// What a box would have shown, for an answerer.
struct Box {
  QString Text;
  Icon Kind = Icon::Information;
  bool Question = false;
};
// Answers every box instead of showing it: true means Yes (ignored for a
// message). An empty function brings the real boxes back.
void SetAnswerer(std::function<bool(const Box&)> answerer);
// Answers the colour chooser instead of showing it.
void SetColorAnswerer(std::function<std::optional<QColor>(const QColor&)> answerer);

}  // namespace lumbra::Ask
