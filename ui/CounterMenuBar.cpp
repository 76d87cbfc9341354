#include "CounterMenuBar.h"

#include <QActionEvent>

namespace lumbra {

QSize CounterMenuBar::Room(const QString& text) {
  for (const Measured& m : mMeasured)
    if (!m.text.isNull() && m.text == text) return m.room;
  Measured& slot = mMeasured[mNextMeasured++ % mMeasured.size()];
  slot = {text, fontMetrics().size(Qt::TextShowMnemonic, text)};
  return slot.room;
}

void CounterMenuBar::SetItemText(QAction* item, const QString& text) {
  const QString old = item->text();
  if (old == text) return;
  // An empty text hides the item and an '&' gives it a key: the bar must
  // hear of those. So must a bar handed to the desktop's own global menu,
  // which is not drawn here.
  const bool plain =
      !old.isEmpty() && !text.isEmpty() && !old.contains(QLatin1Char('&')) && !text.contains(QLatin1Char('&'));
  if (plain && isVisible() && !isNativeMenuBar() && Room(old) == Room(text)) mRepaintOnly = item;
  item->setText(text);
  mRepaintOnly = nullptr;
}

void CounterMenuBar::actionEvent(QActionEvent* event) {
  if (event->type() == QEvent::ActionChanged && event->action() == mRepaintOnly) {
    update(actionGeometry(mRepaintOnly));
    return;
  }
  QMenuBar::actionEvent(event);
}

void CounterMenuBar::changeEvent(QEvent* event) {
  // Another font or style measures every text anew.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) mMeasured = {};
  QMenuBar::changeEvent(event);
}

}  // namespace lumbra
