// The floors the program's own windows are timed against, on the same display and in the same way:
//
//   kz_floor_window               Qt's smallest window: one QWidget, shown ("Floor window").
//   kz_floor_window --image W H   A window with one button ("Floor window"); a click on it shows, in a
//                                 new window ("Floor result"), an image of W x H prepared beforehand.
//                                 Closing that window deletes it, so the next click makes a new one.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "--image") == 0) {
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 20; y < height; y += 20) painter.drawText(10, y, QStringLiteral("Floor result 0123456789"));
    painter.end();
    const QPixmap prepared = QPixmap::fromImage(image);
    QPushButton button(QStringLiteral("Show"));
    button.setWindowTitle(QStringLiteral("Floor window"));
    button.resize(200, 100);
    QObject::connect(&button, &QPushButton::clicked, [&prepared] {
      auto* shown = new QLabel;
      shown->setAttribute(Qt::WA_DeleteOnClose);
      shown->setWindowTitle(QStringLiteral("Floor result"));
      shown->setPixmap(prepared);
      shown->resize(prepared.size());
      shown->show();
    });
    button.show();
    return app.exec();
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor window"));
  window.show();
  return app.exec();
}
