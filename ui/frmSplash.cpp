#include "frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace lumbra {

frmSplash::frmSplash(const QPixmap& picture, const QPixmap& words, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), mVersion(new QLabel(this)) {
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
  // The splash picture carries the title itself; the words stand alone
  // only where there is no picture. Only the label shown is made.
  auto* art = new QLabel(this);
  art->setAlignment(Qt::AlignCenter);
  if (!picture.isNull()) {
    art->setPixmap(picture);
  } else if (!words.isNull()) {
    art->setPixmap(words);
  } else {
    art->setText(QApplication::applicationName());
    QFont f = art->font();
    f.setPixelSize(48);
    f.setBold(true);
    art->setFont(f);
  }
  mVersion->setText(QStringLiteral("Version : %1.%2").arg(2).arg(0));
  mVersion->setAlignment(Qt::AlignRight);
  layout->addWidget(art);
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

void frmSplash::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // A window manager gives a splash window no keyboard focus, so a key
  // would go elsewhere: the splash takes the keyboard while it is up. It
  // does so once painted, when the window is on the screen and the grab
  // can succeed.
  if (!mDone && keyboardGrabber() != this) grabKeyboard();
}

void frmSplash::Finish() {
  if (mDone) return;
  mDone = true;
  Timer1.stop();
  if (keyboardGrabber() == this) releaseKeyboard();
  // The splash goes before the main window comes; it is only hidden until
  // then, so the program never finds itself without a window and quits.
  hide();
  emit Done();
  close();
}

}  // namespace lumbra
