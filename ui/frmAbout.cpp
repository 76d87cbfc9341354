/*
 * Builds a fixed-size about box: an optional picture, a sunken rule, the product name in large
 * bold type, the application's version, and an OK button that accepts the dialog.
 */
#include "frmAbout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumbra {

frmAbout::frmAbout(const QString& prodName, const QPixmap& picture, QWidget* parent)
    : QDialog(parent), mName(new QLabel) {
  setWindowIcon(QApplication::windowIcon());
  setWindowTitle(QStringLiteral("About ") + prodName);
  auto* image = new QLabel;
  image->setPixmap(picture);
  image->setAlignment(Qt::AlignCenter);
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  mName->setText(prodName);
  QFont f = mName->font();
  // Scales the label's own point size by 1.6, so a 9-point default becomes 14.4 points.
  f.setPointSizeF(f.pointSizeF() * 1.6);
  f.setBold(true);
  mName->setFont(f);
  mName->setAlignment(Qt::AlignCenter);
  auto* version = new QLabel(QStringLiteral("Version %1").arg(QApplication::applicationVersion()));
  version->setAlignment(Qt::AlignCenter);
  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  // A null picture gets no row, so the rule becomes the top line.
  if (!picture.isNull()) layout->addWidget(image);
  layout->addWidget(line);
  layout->addWidget(mName);
  layout->addWidget(version);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // The width is at least 320 pixels; the height comes from the layout's hint alone.
  setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

}  // namespace lumbra
