// SPDX-License-Identifier: GPL-3.0-or-later
#include "make_job.h"

#include <QThread>
#include <algorithm>
#include <exception>

// Runs MakePuzzle on a worker thread and posts progress and outcome back as queued calls. These
// run on the job's own thread, the only one to touch running_, so it needs no lock. Caught
// exceptions become fields of the outcome, so Finished follows a failure too.
MakeJob::MakeJob(QObject* parent) : QObject(parent) {}

MakeJob::~MakeJob() {
  if (thread_) thread_->wait();
}

void MakeJob::Start(const MakeRequest& request) {
  if (running_) return;
  // running_ can be false while the old thread is still returning, and a QThread must not be
  // destroyed before it ends.
  if (thread_) thread_->wait();
  running_ = true;
  // Reading, one step for every row of pieces, then the check with the
  // game's reader; the maker reports each step but the first.
  const int steps = request.rows.value_or(1) + 2;
  thread_.reset(QThread::create([this, request, steps] {
    int done = 0;
    const auto progress = [&](const QString&) {
      // With 4 rows, steps is 6 and done stops at 5; the closing call reports 6.
      done = std::min(done + 1, steps - 1);
      QMetaObject::invokeMethod(
          this, [this, done, steps] { emit Progress(done, steps); }, Qt::QueuedConnection);
    };
    MakeOutcome outcome;
    try {
      outcome.puzzle = MakePuzzle(request, progress);
      outcome.made = true;
    } catch (const ReplaceRefused& error) {
      outcome.error = error.Message();
      outcome.refusedToReplace = true;
    } catch (const DiskFull& error) {
      outcome.error = error.Message();
      outcome.diskFull = true;
    } catch (const MakerError& error) {
      outcome.error = error.Message();
    } catch (const std::exception& error) {
      outcome.error = QString::fromLocal8Bit(error.what());
    }
    QMetaObject::invokeMethod(
        this,
        [this, outcome, steps] {
          // Cleared before Finished, so a slot can call Start again.
          running_ = false;
          emit Progress(steps, steps);
          emit Finished(outcome);
        },
        Qt::QueuedConnection);
  }));
  thread_->start();
}
