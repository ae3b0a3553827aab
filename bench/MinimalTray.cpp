// SPDX-License-Identifier: Apache-2.0
// The floor for the footprint comparison: a Qt 6 tray app with one icon and nothing else.
// With --with-window each click on the icon shows or hides a small frameless window holding one
// line of text: the least any drop-down panel can be, and so a fair reference for the cost of
// fonts and text shaping that the bare icon never pays.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    bool withWindow = false;
    for (int i = 1; i < argc; ++i)
        withWindow = withWindow || std::strcmp(argv[i], "--with-window") == 0;

    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::green);
        painter.drawEllipse(2, 2, 18, 18);
    }
    QSystemTrayIcon icon{QIcon(pixmap)};

    std::unique_ptr<QWidget> window;
    if (withWindow) {
        window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                        Qt::WindowStaysOnTopHint);
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(new QLabel(QStringLiteral("Server running"), window.get()));
        window->resize(160, 40);
        QObject::connect(&icon, &QSystemTrayIcon::activated, window.get(),
                         [&window, &icon](QSystemTrayIcon::ActivationReason reason) {
                             if (reason != QSystemTrayIcon::Trigger)
                                 return;
                             if (window->isVisible()) {
                                 window->hide();
                                 return;
                             }
                             const QRect at = icon.geometry();
                             window->move(at.left(), at.bottom() + 1);
                             window->show();
                         });
    }
    icon.show();
    return QApplication::exec();
}
