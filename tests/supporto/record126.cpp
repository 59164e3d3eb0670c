/*
 * Cuts record n out of a set file's bytes and decodes each field, reading the little-endian
 * integers byte by byte with its own helper.
 */
#include "record126.h"

#include <QTest>

namespace {

std::int64_t intero(const QByteArray &b, int offset, int byte)
{
    std::uint64_t v = 0;
    // Walks from the last byte to the first, so the lowest-offset byte ends lowest in the value;
    // two-byte results are sign-extended through int16.
    for (int i = byte - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[offset + i]);
    if (byte == 2)
        return std::int16_t(std::uint16_t(v));
    return std::int64_t(v);
}

} // namespace

Record126 record126(const QByteArray &file, int n)
{
    Record126 r;
    // Records count from 1: record 3 starts at byte 252.
    const int base = (n - 1) * 126;
    if (file.size() < base + 126) {
        // A short file fails the test and returns an empty record.
        QTest::qFail("the file does not hold the record whole", __FILE__, __LINE__);
        return r;
    }
    const QByteArray b = file.mid(base, 126);
    r.titolo = b.left(20);
    for (int i = 0; i < 12; ++i)
        r.ruote.append(std::int16_t(intero(b, 20 + 2 * i, 2)));
    for (int i = 0; i < 11; ++i)
        r.numeri.append(std::int16_t(intero(b, 44 + 2 * i, 2)));
    for (int i = 0; i < 6; ++i)
        r.giocata.append(std::int16_t(intero(b, 66 + 2 * i, 2)));
    for (int i = 0; i < 6; ++i)
        r.puntata.append(intero(b, 78 + 8 * i, 8));
    return r;
}
