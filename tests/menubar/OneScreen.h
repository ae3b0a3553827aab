#pragma once

#include <QFile>
#include <QTemporaryDir>

// Tells Qt's offscreen platform to show one screen of 1440x900 at 96 dpi, the size the
// placement is usually described with, instead of whatever it picks by default. Call before
// the application is made; `dir` must outlive it.
inline bool useOneOffscreenScreen(const QTemporaryDir &dir) {
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"({"screens": [{"name": "first", "x": 0, "y": 0, "width": 1440, "height": 900,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}
