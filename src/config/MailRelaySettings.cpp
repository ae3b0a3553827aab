#include "MailRelaySettings.h"

#include "AtomicFile.h"
#include "KeyValueLines.h"
#include "RelayClientValues.h"
#include "StorableText.h"

#include <utility>

namespace {

// Any value but "off" and "login" becomes 2, so a method this code does not know is written back
// as "plain".
int authIndexOf(QStringView value) {
    if (value == u"off")
        return 0;
    if (value == u"login")
        return 1;
    return 2;
}

// An index other than 0 or 1 picks the last item, so -1 or 7 gives "plain" instead of reading
// outside the array.
QStringView authMethodOf(int index) {
    return MailRelaySettings::kAuthMethodItems[index == 0 ? 0 : index == 1 ? 1 : 2];
}

QStringView onOff(bool on) {
    return on ? u"on" : u"off";
}

} // namespace

MailRelaySettings MailRelaySettings::fromFileContent(const QByteArray &content) {
    MailRelaySettings settings;
    const std::optional<QString> text = decodeUtf8Strictly(content);
    if (!text)
        return settings;
    // The switches compare with "on" exactly: "ON" or "yes" reads as off.
    forEachKeyValueLine(*text, [&settings](QStringView key, QStringView value) {
        if (key == u"host")
            settings.server = value.toString();
        else if (key == u"port")
            settings.port = value.toString();
        else if (key == u"from")
            settings.mailFrom = value.toString();
        else if (key == u"user")
            settings.user = value.toString();
        else if (key == u"password")
            settings.password = value.toString();
        else if (key == u"tls_starttls")
            settings.starttls = value == u"on";
        else if (key == u"tls")
            settings.tls = value == u"on";
        else if (key == u"auth")
            settings.authIndex = authIndexOf(value);
    });
    return settings;
}

MailRelaySettings MailRelaySettings::load(const QString &path) {
    return fromFileContent(AtomicFile::readWholeFile(path).value_or(QByteArray()));
}

WriteResult MailRelaySettings::validate() const {
    // Each field as the subject of the refusal that names it.
    const std::pair<Wording, const QString *> fields[] = {
        {Wording::translate("ServerConfiguration", "The SMTP server"), &server},
        {Wording::translate("ServerConfiguration", "The SMTP port"), &port},
        {Wording::translate("ServerConfiguration", "The sender address"), &mailFrom},
        {Wording::translate("ServerConfiguration", "The SMTP user"), &user},
        {Wording::translate("ServerConfiguration", "The SMTP password"), &password},
    };
    for (const auto &[fieldName, value] : fields) {
        WriteResult result = refuseCharacters(fieldName, *value, u" \n");
        if (result)
            result = value == &port ? refusePortTheRelayClientMisreads(fieldName, *value)
                                    : refuseTextTheRelayClientMisreads(fieldName, *value);
        if (!result)
            return result;
    }
    return WriteResult::success();
}

void MailRelaySettings::setStarttls(bool on) {
    starttls = on;
    // One-way: switching STARTTLS off leaves TLS as it was.
    if (on)
        tls = true;
}

std::optional<Wording> MailRelaySettings::starttlsWithoutTls() const {
    if (!starttls || tls)
        return std::nullopt;
    return Wording::translate("ServerConfiguration",
                              "TLS cannot be off while STARTTLS is on: the relay client would "
                              "send the password in clear text.");
}

std::optional<Wording> MailRelaySettings::incompleteRelayWarning() const {
    if (!server.isEmpty() && !port.isEmpty())
        return std::nullopt;
    return Wording::translate("ServerConfiguration",
                              "The mail relay needs a server and a port: until both are set, no "
                              "alert mail can be sent.");
}

// Checks nothing itself; save() calls validate() first, because a value with a space would give a
// line that fromFileContent() skips.
QByteArray MailRelaySettings::toFileContent() const {
    QString text;
    text += u"defaults\n";
    text += u"#logfile msmtp.log\n";
    // The account name here must match the one in the last line, which makes that account the
    // default.
    text += u"account nerolan\n";
    text += keyValueLine(u"host", server);
    text += keyValueLine(u"port", port);
    text += keyValueLine(u"from", mailFrom);
    text += keyValueLine(u"auth", authMethodOf(authIndex));
    // Written whatever the authentication, so switching it off and on keeps them.
    text += keyValueLine(u"user", user);
    text += keyValueLine(u"password", password);
    text += keyValueLine(u"tls_starttls", onOff(starttls));
    text += keyValueLine(u"tls", onOff(tls));
    text += u"tls_certcheck on\n";
    text += u"account default : nerolan\n";
    return text.toUtf8();
}

WriteResult MailRelaySettings::save(const QString &path) const {
    WriteResult checked = validate();
    if (!checked)
        return checked;
    return AtomicFile::writeWhole(path, toFileContent(), AtomicFile::Access::OwnerOnly);
}
