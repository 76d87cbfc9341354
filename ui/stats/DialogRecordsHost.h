#pragma once
// The records service's questions answered on screen: message boxes titled
// with the product name and the save dialog of the statistics export.

#include <QString>

#include "RecordsHost.h"

class QWidget;

namespace lumbra {

class DialogRecordsHost : public RecordsHost {
 public:
  DialogRecordsHost(QString title, QWidget* owner) : mTitle(std::move(title)), mOwner(owner) {}

  bool AskYesNo(const QString& question) override;
  void Inform(const QString& message) override;
  void ShowError(const QString& message) override;
  // A name typed without an extension gets ".txt" (or the filter's own
  // extension); an existing file is replaced only after the player agrees.
  QString AskSaveFileName(const QString& proposedName, const QString& filter) override;

  // "Text File (*.txt) |*.txt" names its files by what stands before the
  // bar; the dialog wants "Text File (*.txt)".
  static QString DialogFilter(const QString& filter);
  // The extension the filter's pattern gives ("txt"), empty when none.
  static QString FilterSuffix(const QString& filter);

 private:
  QString mTitle;
  QWidget* mOwner;
};

}  // namespace lumbra
