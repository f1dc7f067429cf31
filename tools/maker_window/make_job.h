// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "puzzle_maker.h"

class QThread;

// What one run of the maker came to.
struct MakeOutcome {
  bool made = false;
  MadePuzzle puzzle;
  QString error;                  // the maker's own words when nothing was made
  bool refusedToReplace = false;  // the folder to replace is not only a puzzle
  bool diskFull = false;          // the disk had no room for it
};

// Makes one puzzle on a thread of its own, so that the window stays alive
// while a large photo is read and cut. Its signals arrive on the thread that
// owns the job.
class MakeJob : public QObject {
  Q_OBJECT

 public:
  explicit MakeJob(QObject* parent = nullptr);
  // Waits for a puzzle being made: it is never left half moved into place.
  ~MakeJob() override;

  void Start(const MakeRequest& request);
  bool Running() const { return running_; }

 signals:
  // One more of `steps` steps is done.
  void Progress(int done, int steps);
  void Finished(const MakeOutcome& outcome);

 private:
  std::unique_ptr<QThread> thread_;
  bool running_ = false;
};
