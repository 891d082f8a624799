/*
 * Splits port bytes into four-byte status frames and one-byte answers, keeping an unfinished frame
 * in m_partial across calls; a frame broken by a foreign byte is dropped and that byte is read
 * again.
 */
#include "device/printer/escposstatus.h"

EscPosStatusStream::Messages EscPosStatusStream::feed(const QByteArray& bytes)
{
    Messages out;
    for (const char ch : bytes) {
        const uchar b = uchar(ch);
        if (!m_partial.isEmpty()) {
            if (isFrameByte(b)) {
                m_partial += ch;
                if (m_partial.size() == 4) {
                    out.frames << m_partial;
                    m_partial.clear();
                }
                continue;
            }
            // A broken frame: drop it and read this byte afresh.
            m_partial.clear();
        }
        if (isFrameStart(b))
            m_partial += ch;
        else if (isAnswer(b))
            out.answers += ch;
    }
    return out;
}
