// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <vector>

// One picture of a shipped puzzle, painted at the size of its board so that
// the puzzle maker cuts it without scaling.
struct Scene {
  QString key;
  QSize size;
  void (*paint)(QPainter& p, QSize size);
};

void PaintSunnyDay(QPainter& p, QSize size);
void PaintMerryXmas(QPainter& p, QSize size);
void PaintUnderTheSea(QPainter& p, QSize size);
void PaintSpaceTrip(QPainter& p, QSize size);
void PaintBalloonTown(QPainter& p, QSize size);

const std::vector<Scene>& Scenes();
QImage PaintScene(const Scene& scene);
