#pragma once
// The one thread the solver runs on. Hints, verdicts and the search for the
// next winnable deal take far longer than a frame, so they run here, at the
// lowest priority the system offers, over copies of positions; the window
// thread only hands work over and takes answers back.
//
// Work goes into one of three lanes. A lane holds one job at most: new work
// in a lane cancels the job running in it and replaces the one waiting. The
// thread takes the waiting job of the most urgent lane first (a hint the
// player waits for before a verdict, a verdict before the next deal); a
// job of a less urgent lane that is running when work comes in is stopped
// and starts again once the urgent work is done.
//
// A job answers with a function that runs back on the window thread. It runs
// only if the job was not cancelled meanwhile; cancelling happens on the
// window thread too, so an answer can never land after its lane was told the
// table changed.

#include <QObject>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace lumbra {

class SolverWorker : public QObject {
  Q_OBJECT
 public:
  enum class Lane { Hint, Verdict, Deal };
  static constexpr int kLanes = 3;
  // What the solver may hold at once, whatever the job.
  static constexpr std::size_t kMemoryCap = std::size_t{100} << 20;

  using Answer = std::function<void()>;
  // Runs on the solver thread; watches cancel and returns what to do with
  // its result on the window thread (empty for nothing).
  using Work = std::function<Answer(const std::atomic<bool>& cancel)>;

  explicit SolverWorker(QObject* parent = nullptr);
  // Cancels everything and waits for the running job to stop.
  ~SolverWorker() override;

  void Start(Lane lane, Work work);
  // The lane's job is dropped, or stopped if running; its answer never arrives.
  void Cancel(Lane lane);
  void CancelAll();
  // Whether the lane has a job waiting or running whose answer is still due.
  bool Busy(Lane lane) const;

 private:
  struct Job {
    Work work;
    std::shared_ptr<std::atomic<bool>> cancel;
  };
  void Run();
  void Deliver(Lane lane, const std::shared_ptr<std::atomic<bool>>& cancel, Answer answer);
  static std::size_t Index(Lane lane) { return static_cast<std::size_t>(lane); }

  QThread* mThread = nullptr;
  mutable std::mutex mMutex;
  std::condition_variable mWake;
  std::array<Job, kLanes> mWaiting;  // work empty: nothing waits
  std::array<std::shared_ptr<std::atomic<bool>>, kLanes> mRunning;
  std::array<Work, kLanes> mRunningWork;  // to run again when pushed aside
  // The token of each lane's newest job, on the window thread: the answer
  // whose token this is not (or is cancelled) is dropped.
  std::array<std::shared_ptr<std::atomic<bool>>, kLanes> mDue;
  bool mQuit = false;
};

}  // namespace lumbra
