#pragma once

#include <array>

// The keys of the main settings file this tool reads or writes, and two the server keeps that
// begin with one of ours; the harnesses pick one with an input byte.
inline constexpr std::array<const char *, 14> kSettingsKeys{
    "http_port", "https_port", "lang",   "maxDbSize",  "projectLock", "logU",    "logA",
    "logD",      "pFolder",    "dbPath", "userFtpDir", "GUIpasswd",   "logUser", "lan"};
