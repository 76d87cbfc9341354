#include "GameLifecycle.h"

#include <QDateTime>

#include "GameHost.h"
#include "cArray.h"
#include "cCustom.h"
#include "cData.h"
#include "cScore.h"
#include "mCounters.h"

namespace lumbra {

GameAction GameLifecycle::NewGame(const QString& gName, const DealNumber& gameNo, const QString& player) {
  // The deal lets window events run; a second game must not start in it.
  if (mTable.Dealing()) return {GameOutcome::Busy, BusyText()};

  // Try the game's rules before touching anything: a custom game whose file
  // went missing or is damaged must leave the game in play as it was.
  const std::string name = gName.toStdString();
  const LoadResult check = mCustom.InitGame(name);
  if (check != LoadResult::Ok) return {GameOutcome::NotLoaded, QString::fromStdString(LoadResultText(check, name))};

  GameAction result;
  if (mData.GameRunning()) result.Message = EndGame(0).Message;
  if (!player.isEmpty()) mData.SetCurPlayer(player);

  mData.SetRecent(gName);
  if (mHost) mHost->RecentGamesChanged();

  const LoadResult loaded = mCustom.SelectGame(name);
  if (loaded != LoadResult::Ok) {
    // Only a file changed in the last instant gets here; the old game has
    // ended and been recorded, so the table simply stays empty.
    return {GameOutcome::NotLoaded, QString::fromStdString(LoadResultText(loaded, name))};
  }

  mData.SetCurGNo(gameNo);
  mData.SetCurGName(gName);
  mCaption = CaptionFor(mData.ProdName(), gName, mData.CurPlayer(), gameNo);
  if (mHost) mHost->CaptionChanged(mCaption);

  // The deal lets window events run; if one of them cleared the table (the
  // window closing) or laid out another deal, this game never began.
  if (!mTable.NewDeal(gameNo)) return {GameOutcome::Stopped, QString()};

  mData.SetGameRunning(true);
  mData.SetGameStartTime(QDateTime::currentDateTime());
  return result;
}

GameAction GameLifecycle::EndGame(int16_t won) {
  if (mTable.Dealing()) return {GameOutcome::Busy, BusyText()};
  if (!mData.GameRunning()) return {GameOutcome::NoGame, QString()};

  // The last tick may be up to half a second old and miss the final moves
  // (and a won game's last 130 points): record the game as it stands now.
  mClock.UpdateCounters();

  GameAction result;
  const RecordResult recorded = mScore.AddScore(won);
  if (!recorded) result.Message = recorded.Message;
  mScore.AddSesGame(won);

  mData.SetGameRunning(false);
  mTable.ClearTable();
  return result;
}

QString GameLifecycle::Caption() const { return mCaption.isEmpty() ? mData.ProdName() : mCaption; }

QString GameLifecycle::CaptionFor(const QString& prodName, const QString& gName, const QString& player,
                                  const DealNumber& gameNo) {
  return QStringLiteral("%1 [%2] [%3] [%4]").arg(prodName, gName, player, QString::fromStdString(gameNo.Text()));
}

}  // namespace lumbra
