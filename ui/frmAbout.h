#pragma once
// The about box: the product's picture and name.

#include <QDialog>

class QLabel;

namespace lumbra {

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  frmAbout(const QString& prodName, const QPixmap& picture, QWidget* parent = nullptr);
  QLabel* lblName() const { return mName; }

 private:
  QLabel* mName;
};

}  // namespace lumbra
