#pragma once

#include <QByteArray>
#include <QJsonObject>

// What a request on the control port is: the status probe "t=98", one of the six logging
// switches such as "t=99&cmd=logA&a=on&", or anything else. Only exact bytes count, so a
// client that appends a line end or drops the last "&" shows up as "other".
QJsonObject describeControlRequest(const QByteArray &request);
