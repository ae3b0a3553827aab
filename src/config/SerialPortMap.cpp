#include "SerialPortMap.h"

#include "AtomicFile.h"
#include "DecimalText.h"
#include "StorableText.h"

#include <QList>
#include <QStringList>

namespace {

// The position is the slot number stored in the file; reordering the names would attach saved
// texts to other ports.
constexpr std::array<const char *, SerialPortMap::kSlotCount> kServerPortNames{
    "/dev/ttyRS485p1", "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyRS485p2", "/dev/ttyHS3", "/dev/ttyHS1",
};

} // namespace

QString SerialPortMap::serverPortName(int slot) {
    if (slot < 0 || slot >= kSlotCount)
        return {};
    return QString::fromLatin1(kServerPortNames[static_cast<std::size_t>(slot)]);
}

SerialPortMap SerialPortMap::fromFileContent(const QByteArray &content) {
    SerialPortMap map;
    const std::optional<QString> text = decodeUtf8Strictly(content);
    if (!text)
        return map;
    for (const QStringView line : QStringView(*text).split(u'\n')) {
        const QList<QStringView> fields = line.split(u',');
        // "2,/dev/ttyS1,Pump" sets slot 2 to "Pump"; a further comma would make four fields and
        // the line would be skipped.
        if (fields.size() != 3)
            continue;
        const int slot = leadingDecimalInt32(fields[0]);
        if (slot >= 0 && slot < kSlotCount)
            map.texts[static_cast<std::size_t>(slot)] = fields[2].toString();
    }
    return map;
}

SerialPortMap SerialPortMap::load(const QString &path) {
    return fromFileContent(AtomicFile::readWholeFile(path).value_or(QByteArray()));
}

WriteResult SerialPortMap::validate() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        //: The subject of a refusal: %1 is a serial device of the server, e.g. /dev/ttyS0.
        const Wording fieldName =
            Wording::translate("ServerConfiguration", "The text for %1").arg(serverPortName(slot));
        WriteResult result =
            refuseCharacters(fieldName, texts[static_cast<std::size_t>(slot)], u",\n");
        if (!result)
            return result;
    }
    return WriteResult::success();
}

QByteArray SerialPortMap::toFileContent() const {
    QString text;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const QString &entry = texts[static_cast<std::size_t>(slot)];
        // Slot 1 with "Meter" gives "1,/dev/ttyS0,Meter". All three values go into one arg() call,
        // so a text containing "%2" is kept literally.
        if (!entry.isEmpty())
            text += QStringLiteral("%1,%2,%3\n")
                        .arg(QString::number(slot), serverPortName(slot), entry);
    }
    return text.toUtf8();
}

WriteResult SerialPortMap::save(const QString &path) const {
    WriteResult checked = validate();
    if (!checked)
        return checked;
    // An all-empty map is not written: the server keeps the map it has.
    if (isEmpty())
        return WriteResult::unchanged();
    return AtomicFile::writeWhole(path, toFileContent(), AtomicFile::Access::KeepExisting);
}

bool SerialPortMap::isEmpty() const {
    for (const QString &entry : texts) {
        if (!entry.isEmpty())
            return false;
    }
    return true;
}
