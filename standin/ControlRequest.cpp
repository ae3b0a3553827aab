/*
 * Sorts a control request by its exact bytes into a JSON object whose "kind" is probe, logging or
 * other; logging adds the switch and its state.
 */
#include "ControlRequest.h"

#include <QRegularExpression>

QJsonObject describeControlRequest(const QByteArray &request) {
    QJsonObject description;
    if (request == "t=98") {
        description.insert(QStringLiteral("kind"), QStringLiteral("probe"));
        return description;
    }
    // Anchored at both ends, so a trailing newline fails the match. "t=99&cmd=logA&a=on&" yields
    // switch logA, state on.
    static const QRegularExpression logging(QRegularExpression::anchoredPattern(
        QStringLiteral("t=99&cmd=(logU|logA|logD)&a=(on|off)&")));
    const auto match = logging.match(QString::fromLatin1(request));
    if (!match.hasMatch()) {
        description.insert(QStringLiteral("kind"), QStringLiteral("other"));
        return description;
    }
    description.insert(QStringLiteral("kind"), QStringLiteral("logging"));
    description.insert(QStringLiteral("switch"), match.captured(1));
    description.insert(QStringLiteral("state"), match.captured(2));
    return description;
}
