#pragma once
// The main window's menu bar. The score, time and move displays at its end
// are plain items; the clock changes one of them every second, and a plain
// item's new text makes the whole bar measure every item afresh and repaint
// them all. Almost every change keeps the item's size (the digits of a
// time are all as wide), so this bar repaints just that item then.

#include <QMenuBar>
#include <QSize>
#include <QString>
#include <array>

namespace lumbra {

class CounterMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  using QMenuBar::QMenuBar;

  // Gives `item`, an item of this bar, its new text. When the text takes
  // the room of the old one, only the item's own rectangle is repainted;
  // otherwise (an item appears or goes, a number gains a digit) the bar
  // lays itself out as for any other change.
  void SetItemText(QAction* item, const QString& text);

 protected:
  void actionEvent(QActionEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The room a text takes, as the bar measures it; the last few measured
  // are kept, as the clock's next text is compared with its last one.
  QSize Room(const QString& text);

  struct Measured {
    QString text;
    QSize room;
  };
  std::array<Measured, 4> mMeasured;
  std::size_t mNextMeasured = 0;
  QAction* mRepaintOnly = nullptr;  // the item whose change needs no layout
};

}  // namespace lumbra
