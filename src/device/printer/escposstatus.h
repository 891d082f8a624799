#pragma once

#include <QByteArray>
#include <QVector>

// Cuts what an ESC/POS printer sends back into its messages. Automatic status arrives as frames of
// four bytes, the answer to a real-time query as one byte, and the port may hand over a frame in
// pieces or an answer glued to a frame: taking "the last four bytes of a burst" then reads
// another message's bytes as paper sensors. The fixed bits of each message tell them apart.
class EscPosStatusStream
{
public:
    struct Messages {
        QVector<QByteArray> frames; // automatic status, four bytes each, oldest first
        QByteArray answers;         // one byte per real-time answer, oldest first
    };

    Messages feed(const QByteArray& bytes);
    void clear() { m_partial.clear(); }

    // First byte of a frame: bits 0, 1, 7 clear, bit 4 set; the other three have bits 4 and 7 clear.
    static bool isFrameStart(uchar b) { return (b & 0x93) == 0x10; }
    static bool isFrameByte(uchar b) { return (b & 0x90) == 0; }
    // A real-time answer: bit 1 and bit 4 set, bits 0 and 7 clear.
    static bool isAnswer(uchar b) { return (b & 0x93) == 0x12; }

private:
    QByteArray m_partial;
};
