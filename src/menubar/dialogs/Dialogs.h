#pragma once

#include <QString>
#include <optional>

// Every modal interaction of the panel goes through here: the app shows Qt's dialogs
// (QtDialogs), tests script the operator's answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box with the text as its message and one default "OK" button.
    virtual void message(const QString &text) = 0;

    // Modal box with a single-line entry field 200 x 24, "OK" (default) and "Cancel".
    // Returns the field's text on OK (possibly empty), nothing on Cancel. `masked` hides
    // what is typed (password prompts).
    virtual std::optional<QString> input(const QString &prompt, const QString &defaultValue,
                                         bool masked) = 0;

    // Modal directory chooser: folders only, one item, no start folder proposed.
    // Returns the chosen path, nothing when the operator cancels.
    virtual std::optional<QString> chooseDirectory() = 0;
    // The same chooser opening at `startFolder`. Seams that propose no folder ignore it.
    virtual std::optional<QString> chooseDirectoryFrom(const QString &startFolder) {
        Q_UNUSED(startFolder);
        return chooseDirectory();
    }

    // The platform's audible beep.
    virtual void beep() = 0;
};
