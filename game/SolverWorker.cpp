#include "SolverWorker.h"

#include <QThread>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumbra {

SolverWorker::SolverWorker(QObject* parent) : QObject(parent) {
  mThread = QThread::create([this] { Run(); });
  mThread->setObjectName(QStringLiteral("solver"));
  // IdlePriority puts the thread in the scheduler's idle class on Linux: it
  // gets a core only when play does not want it.
  mThread->start(QThread::IdlePriority);
}

SolverWorker::~SolverWorker() {
  {
    std::lock_guard lock(mMutex);
    mQuit = true;
    for (std::size_t i = 0; i < kLanes; ++i) {
      mWaiting[i] = {};
      if (mRunning[i]) *mRunning[i] = true;
    }
  }
  mWake.notify_all();
  mThread->wait();
  delete mThread;
}

void SolverWorker::Start(Lane lane, Work work) {
  auto token = std::make_shared<std::atomic<bool>>(false);
  {
    std::lock_guard lock(mMutex);
    const std::size_t i = Index(lane);
    if (mRunning[i]) *mRunning[i] = true;
    if (mWaiting[i].cancel) *mWaiting[i].cancel = true;
    mWaiting[i] = Job{std::move(work), token};
    // Less urgent work running now waits behind this.
    for (std::size_t k = i + 1; k < kLanes; ++k) {
      if (!mRunning[k] || *mRunning[k] || mWaiting[k].work) continue;
      *mRunning[k] = true;
      auto again = std::make_shared<std::atomic<bool>>(false);
      mWaiting[k] = Job{mRunningWork[k], again};
      mDue[k] = again;
    }
  }
  mDue[Index(lane)] = token;
  mWake.notify_all();
}

void SolverWorker::Cancel(Lane lane) {
  std::lock_guard lock(mMutex);
  const std::size_t i = Index(lane);
  if (mRunning[i]) *mRunning[i] = true;
  mWaiting[i] = {};
  if (mDue[i]) *mDue[i] = true;
  mDue[i].reset();
}

void SolverWorker::CancelAll() {
  for (Lane lane : {Lane::Hint, Lane::Verdict, Lane::Deal}) Cancel(lane);
}

bool SolverWorker::Busy(Lane lane) const {
  const auto& due = mDue[Index(lane)];
  return due && !*due;
}

void SolverWorker::Deliver(Lane lane, const std::shared_ptr<std::atomic<bool>>& cancel, Answer answer) {
  const std::size_t i = Index(lane);
  if (*cancel || mDue[i] != cancel) return;
  mDue[i].reset();
  if (answer) answer();
}

void SolverWorker::Run() {
#if defined(__linux__)
  // The idle class is not granted everywhere (containers may refuse it);
  // the weakest nice value still keeps the thread out of play's way.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
  for (;;) {
    Job job;
    std::size_t lane = 0;
    {
      std::unique_lock lock(mMutex);
      mWake.wait(lock, [this] {
        if (mQuit) return true;
        for (const Job& j : mWaiting)
          if (j.work) return true;
        return false;
      });
      if (mQuit) return;
      while (!mWaiting[lane].work) ++lane;
      job = std::move(mWaiting[lane]);
      mWaiting[lane] = {};
      mRunning[lane] = job.cancel;
      mRunningWork[lane] = job.work;
    }
    Answer answer = job.work(*job.cancel);
    bool idle = true;
    {
      std::lock_guard lock(mMutex);
      mRunning[lane].reset();
      mRunningWork[lane] = {};
      for (const Job& j : mWaiting)
        if (j.work) idle = false;
    }
    if (!*job.cancel) {
      const auto l = static_cast<Lane>(lane);
      QMetaObject::invokeMethod(
          this, [this, l, token = job.cancel, a = std::move(answer)]() mutable { Deliver(l, token, std::move(a)); },
          Qt::QueuedConnection);
    }
#if defined(__GLIBC__)
    // A search leaves its tables in freed heap pages that the allocator
    // would keep for the next one; with nothing waiting, give them back.
    if (idle) malloc_trim(0);
#endif
  }
}

}  // namespace lumbra
