/*
 * Message boxes and the colour picker, each behind a process-wide answerer. When an answerer is
 * set, no dialog is shown and its result is returned instead; otherwise a modal Qt dialog, titled
 * with the application's display name, runs. Setting an empty function restores the real dialogs.
 */
#include "Ask.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>

namespace lumbra::Ask {

namespace {
std::function<bool(const Box&)>& Answerer() {
  static std::function<bool(const Box&)> answerer;
  return answerer;
}

std::function<std::optional<QColor>(const QColor&)>& ColorAnswerer() {
  static std::function<std::optional<QColor>(const QColor&)> answerer;
  return answerer;
}

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Question: return QMessageBox::Question;
    case Icon::Stop: return QMessageBox::Critical;
    // Information, and any value not listed, falls through to the information icon.
    case Icon::Information: break;
  }
  return QMessageBox::Information;
}

bool Show(QWidget* parent, const Box& box) {
  if (Answerer()) return Answerer()(box);
  QMessageBox mb(BoxIcon(box.Kind), QApplication::applicationDisplayName(), box.Text,
                 box.Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  // Yes is the default button, so Enter confirms.
  if (box.Question) mb.setDefaultButton(QMessageBox::Yes);
  // Tell's boxes offer only Ok, so they return false; for YesNo, closing with Escape counts as No.
  return mb.exec() == QMessageBox::Yes;
}
}  // namespace

bool YesNo(QWidget* parent, const QString& text, Icon icon) { return Show(parent, {text, icon, true}); }

void Tell(QWidget* parent, const QString& text, Icon icon) { Show(parent, {text, icon, false}); }

std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) {
  if (ColorAnswerer()) return ColorAnswerer()(initial);
  const QColor c = QColorDialog::getColor(initial, parent, QApplication::applicationDisplayName());
  // A cancelled picker returns an invalid colour, which becomes no value.
  if (!c.isValid()) return std::nullopt;
  return c;
}

void SetAnswerer(std::function<bool(const Box&)> answerer) { Answerer() = std::move(answerer); }

void SetColorAnswerer(std::function<std::optional<QColor>(const QColor&)> answerer) {
  ColorAnswerer() = std::move(answerer);
}

}  // namespace lumbra::Ask
