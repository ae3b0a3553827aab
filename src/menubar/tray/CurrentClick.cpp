/*
 * Keeps the click being handled in three file-wide variables, which the static getters read. A
 * Scope saves the old values, sets its own and restores the old ones when destroyed, so nested
 * scopes must end in reverse order, as local variables do.
 */
#include "CurrentClick.h"

namespace {
std::optional<Qt::KeyboardModifiers> g_current;
std::optional<QPoint> g_pointer;
std::optional<QPoint> g_hostPoint;
} // namespace

std::optional<Qt::KeyboardModifiers> CurrentClick::leftPressModifiers() {
    return g_current;
}

std::optional<QPoint> CurrentClick::pointerPosition() {
    return g_pointer;
}

std::optional<QPoint> CurrentClick::hostPoint() {
    return g_hostPoint;
}

CurrentClick::Scope::Scope(Qt::KeyboardModifiers modifiers, std::optional<QPoint> pointer,
                           std::optional<QPoint> hostPoint)
    : m_previous(g_current)
    , m_previousPointer(g_pointer)
    , m_previousHostPoint(g_hostPoint) {
    g_current = modifiers;
    // An unknown position replaces the outer one too, so a nested click does not report the outer
    // click's place.
    g_pointer = pointer;
    g_hostPoint = hostPoint;
}

CurrentClick::Scope::~Scope() {
    g_current = m_previous;
    g_pointer = m_previousPointer;
    g_hostPoint = m_previousHostPoint;
}
