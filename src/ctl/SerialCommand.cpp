// SPDX-License-Identifier: Apache-2.0
// serial: the map of the six serial ports, with the panel's file rules.
#include "CtlCommands.h"

#include "ConfigFolderLock.h"
#include "CtlChecks.h"
#include "SerialPortMap.h"
#include "ServerSuite.h"

#include <QJsonArray>

using namespace CtlChecks;

namespace {

QJsonObject slotObject(int slot, const QString &text) {
    // Lists every slot and a single one in the same shape, so a script reads both answers alike.
    return {{QStringLiteral("slot"), slot},
            {QStringLiteral("device"), SerialPortMap::serverPortName(slot)},
            {QStringLiteral("text"), text}};
}

} // namespace

CtlReply serialCommand(const CtlOptions &options) {
    if (options.arguments.size() > 2)
        return CtlReply::usage(QStringLiteral("serial takes [SLOT [TEXT]]"));
    const QString path = ServerSuite::current().serialPortMapFile();
    std::optional<ConfigFolderLock> lock;
    if (options.arguments.size() == 2) {
        if (std::optional<CtlReply> refused = takeWriteLock(lock, path))
            return *refused;
    }
    if (std::optional<CtlReply> unreadable = refuseUnreadable(path))
        return *unreadable;
    SerialPortMap map = SerialPortMap::load(path);

    CtlReply reply;
    if (options.arguments.isEmpty()) {
        QJsonArray everySlot;
        for (int slot = 0; slot < SerialPortMap::kSlotCount; ++slot) {
            const QString &text = map.texts[std::size_t(slot)];
            everySlot.append(slotObject(slot, text));
            reply.lines << QStringLiteral("%1 %2").arg(slot).arg(text);
        }
        reply.fields.insert(QStringLiteral("slots"), everySlot);
        return reply;
    }

    bool isNumber = false;
    const int slot = options.arguments[0].toInt(&isNumber);
    if (!isNumber || slot < 0 || slot >= SerialPortMap::kSlotCount)
        return invalidValue(QStringLiteral("SLOT"),
                            QStringLiteral("\"%1\" is not a slot from 0 to %2")
                                .arg(options.arguments[0])
                                .arg(SerialPortMap::kSlotCount - 1));
    std::optional<bool> changed;
    if (options.arguments.size() == 2) {
        const bool wasFilled = !map.texts[std::size_t(slot)].isEmpty();
        map.texts[std::size_t(slot)] = options.arguments[1];
        if (const WriteResult storable = map.validate(); !storable)
            return CtlReply::refused(QStringLiteral("invalid-value"), storable.error.english);
        // Saving an all-empty map writes nothing (the panel keeps the server's map that way), so
        // the last text cannot be cleared from here: say so rather than claim it was.
        if (map.isEmpty() && wasFilled)
            return CtlReply::refused(
                QStringLiteral("not-kept"),
                QStringLiteral("%1: clearing the last filled slot does not clear the server's map; "
                               "the file was left as it is")
                    .arg(path));
        const WriteResult written = map.save(path);
        if (!written)
            return CtlReply::refused(QStringLiteral("write-failed"), written.error.english);
        changed = written.changed;
    }
    const QString &text = map.texts[std::size_t(slot)];
    reply.lines << text;
    reply.fields.insert(QStringLiteral("slots"), QJsonArray{slotObject(slot, text)});
    if (changed)
        reply.tellChanged(*changed);
    return reply;
}
