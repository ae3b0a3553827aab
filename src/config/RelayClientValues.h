#pragma once

#include "WriteResult.h"

#include <QString>
#include <QStringView>

// How the relay client (msmtp) reads a value of the mail relay file, as far as it differs from
// what the panel stored. Each form below is used by the client as something else, so a save
// that wrote it would send mail with settings the panel does not show; it is refused instead,
// naming the field (as the subject of the sentence: "The SMTP server") and the reason. Anything
// else the client reads exactly as stored.

// A text value (server, sender, user, password):
// - a text that begins and ends with a double quote is taken as quoted, and the client drops
//   both quotes (a quote anywhere else, or at one end only, is read as it stands);
// - a tab at either end, and a carriage return at the end, are trimmed;
// - a NUL character ends the value there.
WriteResult refuseTextTheRelayClientMisreads(const Wording &fieldName, QStringView value);

// The port, when set: the client takes only 1 to 65535, rejects the whole file for anything
// else, and reads a leading zero as an octal number (025 is port 21). Plain decimal digits
// without a leading zero are the one form it reads as written.
WriteResult refusePortTheRelayClientMisreads(const Wording &fieldName, QStringView port);
