#pragma once

#include "WriteResult.h"

#include <QByteArray>
#include <QString>

#include <array>

// The serial port map file: for each of six fixed server ports, the text the operator entered
// for it. One line per filled slot, "slot,device,text", in slot order; empty slots have no line.
struct SerialPortMap {
    static constexpr int kSlotCount = 6;

    std::array<QString, kSlotCount> texts;

    // The server's device name of a slot (0 to 5); the file carries it, the reader ignores it.
    static QString serverPortName(int slot);

    // Every slot empty when the file is missing, unreadable or not UTF-8. A line counts only
    // with exactly three comma-separated fields and a slot number of 0 to 5; later lines win.
    static SerialPortMap fromFileContent(const QByteArray &content);
    static SerialPortMap load(const QString &path);

    // A comma or a line feed in a text would make its line unreadable.
    WriteResult validate() const;
    QByteArray toFileContent() const;
    // Checks, then replaces the file. With every slot empty nothing is written and the file
    // keeps what it held: clearing the section does not clear the server's map.
    WriteResult save(const QString &path) const;

    bool isEmpty() const;
    bool operator==(const SerialPortMap &) const = default;
};
