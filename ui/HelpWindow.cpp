/*
 * Shows the help pages compiled into the program in a browser with Back, Contents and Close
 * buttons. ShowContents loads the contents page. ShowRules loads a standard game's own page, or
 * for any other game sets HTML built by RulesPage from its rules. Both then call Present, which
 * places the window beside its parent only while it is hidden, so a window the player has moved
 * stays where it is. The Back button's enabled state follows the browser's history, and Escape
 * without modifiers closes the window.
 */
#include "HelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "Types.h"
#include "WindowPlacement.h"
#include "cCustom.h"

// The pages are compiled into the window library; a static library must
// register its resources itself, or the viewer finds no page at all.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace lumbra {

namespace {
// Escapes text taken from the rules so characters such as < or & in it show as written rather than
// being read as markup.
QString Text(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }
}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), mBrowser(new QTextBrowser) {
  // Registers the pages before the browser is pointed at them below.
  InitHelpResources();
  setWindowTitle(QStringLiteral("%1 Help").arg(QApplication::applicationName()));
  setWindowIcon(QApplication::windowIcon());
  // Relative names such as the generated page's index.html link are looked up under this resource
  // folder.
  mBrowser->setSearchPaths({QStringLiteral(":/help")});
  // Links are not handed to the system browser; they are followed inside this browser.
  mBrowser->setOpenExternalLinks(false);
  auto* back = new QPushButton(QStringLiteral("Back"));
  auto* contents = new QPushButton(QStringLiteral("Contents"));
  auto* close = new QPushButton(QStringLiteral("Close"));
  connect(back, &QPushButton::clicked, mBrowser, &QTextBrowser::backward);
  // Back is enabled only while the history has a page to return to; it starts disabled because no
  // page has been shown yet.
  connect(mBrowser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  back->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(mBrowser);
  resize(620, 560);
}

void HelpWindow::Present() {
  // Beside the table rather than over it, so the rules can be read while
  // playing; once open it stays where the player put it.
  if (!isVisible()) PlaceBeside(this, parentWidget());
  show();
  // Raising and activating also brings back a help window that is already open but lies behind the
  // main window.
  raise();
  activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the help as it closes every dialog; the page and the
  // buttons leave the key to the window.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  // Any other key goes to the base handler as usual.
  QWidget::keyPressEvent(event);
}

void HelpWindow::ShowContents() {
  mBrowser->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
  Present();
}

void HelpWindow::ShowRules(int contextNo, const QString& gName, const GameRules& rules) {
  // Only catalogue positions 1 to kStandardGames have a page of their own: contextNo 3 loads
  // qrc:/help/game3.html, while 0, a negative number or anything past the range gets a page
  // generated from the rules.
  if (contextNo >= 1 && contextNo <= cCustom::kStandardGames)
    mBrowser->setSource(QUrl(QStringLiteral("qrc:/help/game%1.html").arg(contextNo)));
  else
    mBrowser->setHtml(RulesPage(gName, rules));
  Present();
}

QString HelpWindow::RulesPage(const QString& gName, const GameRules& r) {
  // The name is escaped once and then used in the title, the heading and the first paragraph.
  const QString name = gName.toHtmlEscaped();
  QString page;
  page += QStringLiteral("<html><head><title>%1</title></head><body>").arg(name);
  page += QStringLiteral("<h1>%1</h1>").arg(name);
  page += QStringLiteral(
              "<p>%1 is a custom game. It is played with two decks (104 cards) on %2 tableau piles. "
              "44 cards are dealt to the tableau, the top card of each pile face up; the other 60 wait in "
              "the stock, which deals one card onto every tableau pile each time you press it.</p>")
              .arg(name)
              .arg(r.Piles);
  page += QStringLiteral("<h2>Rules</h2><table cellpadding='3'>");
  // Appends one two-column row; the multi-argument arg fills both cells in a single pass, so a %
  // sign in the first value is not taken as a placeholder for the second.
  auto row = [&page](const QString& what, const QString& value) {
    page += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(what, value);
  };
  row(QStringLiteral("Suits"), Text(SuitTypeText(r.Suits)));
  row(QStringLiteral("Tableau piles"), QString::number(r.Piles));
  row(QStringLiteral("Building on the tableau"), Text(OrderText(r.HomeOrder)));
  // A MultiOrder of 0 means a run moves under the building rule, so that rule is shown again in
  // this row.
  row(QStringLiteral("Moving a run as a unit"), Text(OrderText(r.MultiOrder == 0 ? r.HomeOrder : r.MultiOrder)));
  row(QStringLiteral("Completed run (from the Ace up)"), Text(OrderText(r.GoalOrder)));
  row(QStringLiteral("Filling an empty pile"), Text(RankText(r.Space)));
  row(QStringLiteral("Ace-King wrapping"), r.Ak ? QStringLiteral("Yes") : QStringLiteral("No"));
  page += QStringLiteral("</table>");
  page += QStringLiteral(
      "<h2>Goal</h2><p>Build runs of thirteen cards from King down to Ace. A completed run that "
      "follows the completed-run rule is lifted to a foundation at once. The game is won when all "
      "104 cards lie on the eight foundations.</p>"
      "<p><a href='index.html'>Contents</a></p></body></html>");
  return page;
}

}  // namespace lumbra
