/*
 * Plays back queued numbers; draws also counts calls that repeat the last.
 */
#include "corefakes.h"

namespace wordlist
{

double ScriptedRandomSource::next()
{
    ++draws;
    if (!m_values.empty()) {
        m_last = m_values.front();
        m_values.pop_front();
    }
    return m_last;
}

} // namespace wordlist
