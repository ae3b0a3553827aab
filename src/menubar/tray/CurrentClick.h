#pragma once

#include <Qt>
#include <optional>

// The click being handled, if any. Opening the panel looks at the event that caused it (a left
// press with Shift slows the animation down), but the path from the tray click to the panel
// goes through the application controller, which knows nothing of events. The status item
// view records the click here for exactly the duration of its dispatch.
class CurrentClick {
public:
    // Modifiers of the left press being dispatched; nothing when no click is being handled.
    static std::optional<Qt::KeyboardModifiers> leftPressModifiers();

    // Marks a left press with these modifiers as being handled until the scope ends.
    class Scope {
    public:
        explicit Scope(Qt::KeyboardModifiers modifiers);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        std::optional<Qt::KeyboardModifiers> m_previous;
    };
};
