#include "frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace lumbra {

frmSplash::frmSplash(const QPixmap& picture, const QPixmap& words, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), mVersion(new QLabel) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  setObjectName(QStringLiteral("frmSplash"));
  // Colours by palette: a style sheet would cost the first window a style
  // sheet engine and its parse before anything shows.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x10, 0x30, 0x1c));
  pal.setColor(QPalette::WindowText, QColor(0xf2, 0xea, 0xd0));
  setPalette(pal);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 18);
  auto* image = new QLabel;
  image->setPixmap(picture);
  image->setAlignment(Qt::AlignCenter);
  auto* imgWords = new QLabel;
  imgWords->setAlignment(Qt::AlignCenter);
  if (words.isNull()) {
    imgWords->setText(QApplication::applicationName());
    QFont f = imgWords->font();
    f.setPixelSize(48);
    f.setBold(true);
    imgWords->setFont(f);
  } else {
    imgWords->setPixmap(words);
  }
  mVersion->setText(QStringLiteral("Version : %1.%2").arg(2).arg(0));
  mVersion->setAlignment(Qt::AlignRight);
  // The splash picture carries the title itself; the words stand alone
  // only where there is no picture.
  if (!picture.isNull())
    layout->addWidget(image);
  else
    layout->addWidget(imgWords);
  layout->addWidget(mVersion);
  setFixedSize(sizeHint().expandedTo(QSize(420, 240)));
  if (QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  Timer1.setSingleShot(true);
  Timer1.setInterval(2000);
  connect(&Timer1, &QTimer::timeout, this, &frmSplash::Finish);
  Timer1.start();
}

void frmSplash::mousePressEvent(QMouseEvent*) { Finish(); }
void frmSplash::keyPressEvent(QKeyEvent*) { Finish(); }

void frmSplash::Finish() {
  if (mDone) return;
  mDone = true;
  Timer1.stop();
  // The splash goes before the main window comes; it is only hidden until
  // then, so the program never finds itself without a window and quits.
  hide();
  emit Done();
  close();
}

}  // namespace lumbra
