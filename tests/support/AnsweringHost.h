#pragma once
// Answers the records service's questions as the player would, and notes
// what it was told: the records tests and the records windows' tests share it.

#include <QString>
#include <QStringList>

#include "RecordsHost.h"

namespace lumbra::test {

class AnsweringHost : public RecordsHost {
 public:
  bool answer = true;
  QString saveAs;
  QStringList informed, errors, asked;

  bool AskYesNo(const QString& q) override {
    asked << q;
    return answer;
  }
  void Inform(const QString& m) override { informed << m; }
  void ShowError(const QString& m) override { errors << m; }
  QString AskSaveFileName(const QString&, const QString&) override { return saveAs; }
};

}  // namespace lumbra::test
