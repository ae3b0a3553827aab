#include "CurrentClick.h"

namespace {
std::optional<Qt::KeyboardModifiers> g_current;
}

std::optional<Qt::KeyboardModifiers> CurrentClick::leftPressModifiers()
{
    return g_current;
}

CurrentClick::Scope::Scope(Qt::KeyboardModifiers modifiers)
    : m_previous(g_current)
{
    g_current = modifiers;
}

CurrentClick::Scope::~Scope()
{
    g_current = m_previous;
}
