/*
 * Answers the records service's questions with Qt dialogs owned by mOwner and titled mTitle. The
 * two static helpers split one combined filter string, so the save dialog gets both its display
 * text and its default extension from it.
 */
#include "DialogRecordsHost.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>

namespace lumbra {

bool DialogRecordsHost::AskYesNo(const QString& question) {
  // No is the default button, so Enter declines; true comes back only when the player picks Yes.
  return QMessageBox::question(mOwner, mTitle, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

void DialogRecordsHost::Inform(const QString& message) { QMessageBox::information(mOwner, mTitle, message); }

void DialogRecordsHost::ShowError(const QString& message) { QMessageBox::critical(mOwner, mTitle, message); }

QString DialogRecordsHost::DialogFilter(const QString& filter) {
  // A filter without a bar is passed on whole, only trimmed.
  const qsizetype bar = filter.indexOf(QLatin1Char('|'));
  return (bar < 0 ? filter : filter.left(bar)).trimmed();
}

QString DialogRecordsHost::FilterSuffix(const QString& filter) {
  // The first "*.ext" in the filter wins. "Text File (*.txt) |*.txt" gives "txt", while "All
  // (*.*)" has no letters or digits after the dot and gives an empty suffix, so nothing is
  // appended.
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch m = pattern.match(filter);
  return m.hasMatch() ? m.captured(1) : QString();
}

QString DialogRecordsHost::AskSaveFileName(const QString& proposedName, const QString& filter) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // When the platform reports no documents folder, or it does not exist, the dialog starts in the
  // home folder.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QFileDialog dialog(mOwner, mTitle, folder, DialogFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(FilterSuffix(filter));
  dialog.selectFile(proposedName);
  // A cancelled dialog returns an empty string.
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace lumbra
