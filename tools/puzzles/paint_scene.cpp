// SPDX-License-Identifier: GPL-3.0-or-later
// tessarino-paint-scene: paints one of the shipped pictures into a file; the
// build then hands it to tessarino-mkpuzzle to be cut into a puzzle.

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "scenes.h"

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes{
      {QStringLiteral("sunny-day"), {900, 600}, &PaintSunnyDay},
      {QStringLiteral("merry-xmas"), {1000, 600}, &PaintMerryXmas},
      {QStringLiteral("under-the-sea"), {1200, 600}, &PaintUnderTheSea},
      {QStringLiteral("space-trip"), {1200, 600}, &PaintSpaceTrip},
      {QStringLiteral("balloon-town"), {1200, 600}, &PaintBalloonTown},
  };
  return scenes;
}

QImage PaintScene(const Scene& scene) {
  QImage image(scene.size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  scene.paint(painter, scene.size);
  painter.end();
  return image;
}

int main(int argc, char** argv) {
  // Painting needs no screen; the offscreen platform keeps the build headless.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() == 2 && args[1] == u"--list") {
    for (const Scene& scene : Scenes()) std::printf("%s\n", qPrintable(scene.key));
    return 0;
  }
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: tessarino-paint-scene SCENE OUTPUT.png | --list\n");
    return 2;
  }
  for (const Scene& scene : Scenes()) {
    if (scene.key != args[1]) continue;
    if (!PaintScene(scene).save(args[2], "png")) {
      std::fprintf(stderr, "tessarino-paint-scene: cannot write %s\n", qPrintable(args[2]));
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "tessarino-paint-scene: no scene called %s\n", qPrintable(args[1]));
  return 2;
}
