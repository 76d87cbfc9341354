#pragma once
// What the records service needs of a window: a question, a message, and
// the save dialog of the export. The windows implement it with message
// boxes titled with the product name; tests implement it with answers.

#include <QString>

namespace lumbra {

class RecordsHost {
 public:
  virtual ~RecordsHost() = default;
  // A question with Yes and No buttons and a question icon; true on Yes.
  virtual bool AskYesNo(const QString& question) = 0;
  // A message with an information icon.
  virtual void Inform(const QString& message) = 0;
  // A failure with a stop icon.
  virtual void ShowError(const QString& message) = 0;
  // The save dialog, asking before it overwrites a file. Empty when cancelled.
  virtual QString AskSaveFileName(const QString& proposedName, const QString& filter) = 0;
};

}  // namespace lumbra
