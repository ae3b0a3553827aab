#pragma once

#include <QPoint>
#include <Qt>
#include <optional>

// The click being handled, if any. Opening the panel looks at the event that caused it (a left
// press with Shift slows the animation down, and where the tray host does not say where its
// item is, the pointer's position shows it), but the path from the tray click to the panel
// goes through the application controller, which knows nothing of events. The status item
// view records the click here for exactly the duration of its dispatch.
class CurrentClick {
public:
    // Modifiers of the left press being dispatched; nothing when no click is being handled.
    static std::optional<Qt::KeyboardModifiers> leftPressModifiers();
    // Where the pointer was (Qt's global coordinates) as the click was handled; nothing when no
    // click is being handled or its position is unknown.
    static std::optional<QPoint> pointerPosition();
    // Where the tray host said the click was (Qt's global coordinates); nothing when no click
    // is being handled or the host told nothing usable.
    static std::optional<QPoint> hostPoint();

    // Marks a left press with these modifiers, at `pointer` if known, as being handled until
    // the scope ends.
    class Scope {
    public:
        explicit Scope(Qt::KeyboardModifiers modifiers, std::optional<QPoint> pointer = {},
                       std::optional<QPoint> hostPoint = {});
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        std::optional<Qt::KeyboardModifiers> m_previous;
        std::optional<QPoint> m_previousPointer;
        std::optional<QPoint> m_previousHostPoint;
    };
};
