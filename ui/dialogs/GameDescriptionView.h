#pragma once
// The eight labels that describe a game's rules, shown beside the game lists
// of the selection window and the wizard.

#include <QWidget>

#include <array>

#include "mSelect.h"

class QLabel;

namespace lumbra {

class GameDescriptionView : public QWidget {
  Q_OBJECT
 public:
  explicit GameDescriptionView(QWidget* parent = nullptr);

  void Show(const GameDescription& d);
  // Hides every label (a list without games) or brings them back.
  void SetLabelsVisible(bool visible);

  QLabel* lbName() const { return Label(GameDescription::Name); }
  QLabel* Label(int line) const { return mLabels[static_cast<std::size_t>(line)]; }

 private:
  std::array<QLabel*, GameDescription::Count> mLabels{};
};

}  // namespace lumbra
