#pragma once
// An independent reading of the 126-byte record, byte by byte as the layout
// lays it out, for tests that check what the game wrote: no code of the game
// is used to decode it.
//
//   0   20 bytes  title, Windows-1252, blank-padded
//   20  12 x int16 LE  wheels (10 "TUTTE", 11 spare)
//   44  11 x int16 LE  numbers (10 spare)
//   66   6 x int16 LE  bets played (5 spare)
//   78   6 x int64 LE  stakes in ten-thousandths (5 spare)

#include <QByteArray>
#include <QList>

#include <cstdint>

struct Record126 {
    QByteArray titolo;           // the 20 bytes as stored
    QList<std::int16_t> ruote;   // 12
    QList<std::int16_t> numeri;  // 11
    QList<std::int16_t> giocata; // 6
    QList<std::int64_t> puntata; // 6
};

// Record n (from 1) of a set file's bytes; the file must hold it whole.
Record126 record126(const QByteArray &file, int n);
