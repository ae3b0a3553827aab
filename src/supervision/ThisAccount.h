#pragma once

#include <QString>

// The account this process works as (its effective user), by name where the system knows one,
// for messages that explain what that account may not do: the check may run as an account of
// its own (the timer's), not as the operator who reads the message.
QString thisAccountName();
