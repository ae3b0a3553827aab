#pragma once

class QLineEdit;

// A value longer than its field scrolls inside it. Qt leaves the cursor, and so the view, at
// the end of a value set in code, which hides its start: "Modbus RTU boiler room" shows as
// "dbus RTU boiler room" with a large font. A field given this shows the start of its value
// whenever nobody is editing it: after a value is set in code and after the edit has left the
// field. While the operator types, the view follows the cursor as usual.
void keepStartOfValueInView(QLineEdit *field);
