#include "SmsModemSettings.h"

#include "AtomicFile.h"
#include "KeyValueLines.h"
#include "StorableText.h"

#include <algorithm>
#include <utility>

namespace {

template <std::size_t N> bool isItemOf(const std::array<QStringView, N> &items, QStringView value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

// An unlisted value is dropped without a report and `choice` keeps what it held: with "8" preset
// for the data bits, a value of "9" leaves "8" while "7" replaces it.
template <std::size_t N>
void chooseIfListed(QString &choice, const std::array<QStringView, N> &items, QStringView value) {
    if (isItemOf(items, value))
        choice = value.toString();
}

template <std::size_t N>
WriteResult refuseUnlisted(const Wording &fieldName, const QString &value,
                           const std::array<QStringView, N> &items) {
    if (isItemOf(items, value))
        return WriteResult::success();
    return WriteResult::failure(
        //: %1 names a field as the subject of the sentence, e.g. "The port speed"; %2 is the
        //: value given.
        Wording::translate("ServerConfiguration",
                           "%1 \"%2\" is not one of the values the modem settings offer.")
            .arg(fieldName, value));
}

} // namespace

SmsModemSettings SmsModemSettings::presets() {
    SmsModemSettings settings;
    settings.rate = QStringLiteral("10");
    // The first item of a list is its preset, so reordering a list changes the default: the speed
    // starts at 115200 because it stands ahead of 1200.
    settings.speed = kSpeedItems.front().toString();
    settings.stopBits = kStopBitItems.front().toString();
    settings.dataBits = kDataBitItems.front().toString();
    return settings;
}

SmsModemSettings SmsModemSettings::fromFileContent(const QByteArray &content,
                                                   SmsModemSettings onto) {
    const std::optional<QString> text = decodeUtf8Strictly(content);
    if (!text)
        return onto;
    // Each accepted line assigns straight into `onto`, so a speed of 9600 followed by an unlisted
    // speed of 5 stays at 9600. Keys outside this chain are ignored, and a later save does not
    // write them back.
    forEachKeyValueLine(*text, [&onto](QStringView key, QStringView value) {
        if (key == u"pin")
            onto.pin = value.toString();
        else if (key == u"smsc")
            onto.smsc = value.toString();
        else if (key == u"rate")
            onto.rate = value.toString();
        else if (key == u"port")
            onto.port = value.toString();
        else if (key == u"speed")
            chooseIfListed(onto.speed, kSpeedItems, value);
        else if (key == u"stopbit")
            chooseIfListed(onto.stopBits, kStopBitItems, value);
        else if (key == u"databit")
            chooseIfListed(onto.dataBits, kDataBitItems, value);
        else if (key == u"parity")
            onto.parity = value != u"No";
        else if (key == u"flow")
            onto.flowControl = value != u"Off";
        else if (key == u"xflow")
            onto.xonXoff = value != u"Off";
    });
    return onto;
}

SmsModemSettings SmsModemSettings::load(const QString &path, SmsModemSettings onto) {
    const std::optional<QByteArray> content = AtomicFile::readWholeFile(path);
    // Only one branch runs, so `onto` is returned from here only when it has not been moved from.
    return content ? fromFileContent(*content, std::move(onto)) : onto;
}

WriteResult SmsModemSettings::validate() const {
    // Each field as the subject of the refusal that names it.
    const std::pair<Wording, const QString *> texts[] = {
        {Wording::translate("ServerConfiguration", "The PIN"), &pin},
        {Wording::translate("ServerConfiguration", "The SMS centre number"), &smsc},
        {Wording::translate("ServerConfiguration", "The SMS count limit"), &rate},
        {Wording::translate("ServerConfiguration", "The modem port"), &port},
    };
    for (const auto &[fieldName, value] : texts) {
        WriteResult result = refuseCharacters(fieldName, *value, u" \n");
        if (!result)
            return result;
    }
    for (WriteResult result :
         {refuseUnlisted(Wording::translate("ServerConfiguration", "The port speed"), speed,
                         kSpeedItems),
          refuseUnlisted(Wording::translate("ServerConfiguration", "The stop bits"), stopBits,
                         kStopBitItems),
          refuseUnlisted(Wording::translate("ServerConfiguration", "The data bits"), dataBits,
                         kDataBitItems)}) {
        if (!result)
            return result;
    }
    return WriteResult::success();
}

QByteArray SmsModemSettings::toFileContent() const {
    QString text;
    // An empty PIN leaves its line out altogether, whereas the other texts get a line even when
    // empty.
    if (!pin.isEmpty())
        text += keyValueLine(u"pin", pin);
    text += keyValueLine(u"smsc", smsc);
    text += keyValueLine(u"rate", rate);
    text += keyValueLine(u"port", port);
    text += keyValueLine(u"speed", speed);
    // The off words must match those fromFileContent() compares with, letter case included: any
    // other word, even "no", is read back as on.
    text += keyValueLine(u"parity", parity ? u"Yes" : u"No");
    text += keyValueLine(u"stopbit", stopBits);
    text += keyValueLine(u"databit", dataBits);
    text += keyValueLine(u"flow", flowControl ? u"On" : u"Off");
    text += keyValueLine(u"xflow", xonXoff ? u"On" : u"Off");
    return text.toUtf8();
}

WriteResult SmsModemSettings::save(const QString &path) const {
    // Checking before any text is built means a refused value leaves the existing file as it was.
    WriteResult checked = validate();
    if (!checked)
        return checked;
    return AtomicFile::writeWhole(path, toFileContent(), AtomicFile::Access::Secret);
}
