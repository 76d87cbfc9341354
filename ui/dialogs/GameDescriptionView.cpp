/*
 * Builds one word-wrapped, selectable label per description line in a margin-free column, with the
 * name line bold and a quarter larger. Show copies a GameDescription's lines into the labels by
 * index.
 */
#include "GameDescriptionView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumbra {

GameDescriptionView::GameDescriptionView(QWidget* parent) : QWidget(parent) {
  static const char* const kNames[GameDescription::Count] = {"lbName",   "lbHPiles", "lbHOrder", "lbHMultiOrder",
                                                             "lbGOrder", "lbHSpace", "lbHAK",    "lbSuit"};
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < GameDescription::Count; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(kNames[i]));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mLabels[static_cast<std::size_t>(i)] = label;
    box->addWidget(label);
  }
  QFont title = lbName()->font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.25);
  lbName()->setFont(title);
  // Index 1 falls between the name label and the first rule label, so the small gap sits under the
  // name.
  box->insertSpacing(1, 6);
  box->addStretch(1);
}

void GameDescriptionView::Show(const GameDescription& d) {
  // Lines and labels share one index order, so line i always lands in label i.
  for (int i = 0; i < GameDescription::Count; ++i) Label(i)->setText(d.Lines[static_cast<std::size_t>(i)]);
}

void GameDescriptionView::SetLabelsVisible(bool visible) {
  for (QLabel* l : mLabels) l->setVisible(visible);
}

}  // namespace lumbra
