#pragma once
// The help viewer: the help pages compiled into the program, a contents
// page and one page per standard game; a custom game gets a page made from
// its seven rules.

#include <QWidget>

class QTextBrowser;

namespace lumbra {

struct GameRules;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  void ShowContents();
  // contextNo is the game's catalogue position: 1 to 5 have their own page.
  void ShowRules(int contextNo, const QString& gName, const GameRules& rules);
  QTextBrowser* Browser() const { return mBrowser; }

  // The page describing a game from its rules (used for custom games).
  static QString RulesPage(const QString& gName, const GameRules& rules);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Present();
  QTextBrowser* mBrowser;
};

}  // namespace lumbra
