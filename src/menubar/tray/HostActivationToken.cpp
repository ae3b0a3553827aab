#include "HostActivationToken.h"

namespace {
QString g_token;
} // namespace

namespace HostActivationToken {

void offer(const QString &token) {
    g_token = token;
}

QString take() {
    QString token;
    token.swap(g_token);
    return token;
}

} // namespace HostActivationToken
