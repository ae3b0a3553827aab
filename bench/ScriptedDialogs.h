#pragma once

#include "Dialogs.h"

// The benchmarks never answer a dialog; one that shows up is counted, as it would have
// stopped a real opening.
class ScriptedDialogs : public Dialogs {
public:
    void message(const QString &) override { ++shown; }
    std::optional<QString> input(const QString &, const QString &, bool) override {
        ++shown;
        return std::nullopt;
    }
    std::optional<QString> chooseDirectory() override {
        ++shown;
        return std::nullopt;
    }
    void beep() override {}

    int shown = 0;
};
