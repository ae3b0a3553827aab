#pragma once

#include "CtlReply.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// "K=V" arguments of `mail set` and `sms set`, in the order given. The value is everything
// after the first "=", so it may hold "=" itself; each key once.
struct KeyValueArguments {
    QList<QPair<QString, QString>> pairs;
    std::optional<CtlReply> refusal;
};

// `secretKey` is refused as an argument with a pointer to `secretOption`: a secret in the
// arguments is visible to every user of the machine.
KeyValueArguments parseKeyValueArguments(const QStringList &arguments, const QStringList &keys,
                                         const QString &secretKey, const QString &secretOption);
