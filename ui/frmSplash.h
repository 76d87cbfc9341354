#pragma once
// The splash window: the product's title artwork and version, shown for
// two seconds or until clicked or keyed.

#include <QTimer>
#include <QWidget>

class QLabel;

namespace lumbra {

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  frmSplash(const QPixmap& picture, const QPixmap& words, QWidget* parent = nullptr);
  QLabel* lblVersion() const { return mVersion; }
  QTimer* Timer() { return &Timer1; }

 signals:
  // Emitted once, by the first of the timer, a click or a key.
  void Done();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Finish();
  QLabel* mVersion;
  QTimer Timer1;
  bool mDone = false;
};

}  // namespace lumbra
