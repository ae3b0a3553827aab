#include "CurrentClick.h"

namespace {
std::optional<Qt::KeyboardModifiers> g_current;
std::optional<QPoint> g_pointer;
} // namespace

std::optional<Qt::KeyboardModifiers> CurrentClick::leftPressModifiers() {
    return g_current;
}

std::optional<QPoint> CurrentClick::pointerPosition() {
    return g_pointer;
}

CurrentClick::Scope::Scope(Qt::KeyboardModifiers modifiers, std::optional<QPoint> pointer)
    : m_previous(g_current)
    , m_previousPointer(g_pointer) {
    g_current = modifiers;
    g_pointer = pointer;
}

CurrentClick::Scope::~Scope() {
    g_current = m_previous;
    g_pointer = m_previousPointer;
}
