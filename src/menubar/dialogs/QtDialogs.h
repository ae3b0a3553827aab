#pragma once

#include "Dialogs.h"

// The operator's real dialogs: Qt message boxes, an entry prompt and the directory chooser.
class QtDialogs : public Dialogs {
public:
    void message(const QString &text) override;
    std::optional<QString> input(const QString &prompt, const QString &defaultValue,
                                 bool masked) override;
    std::optional<QString> chooseDirectory() override;
    std::optional<QString> chooseDirectoryFrom(const QString &startFolder) override;
    void beep() override;
};
