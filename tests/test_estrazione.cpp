// The draw: the number each random value gives, the order in which the values
// are used, the redraw of repeats, and many draws of the real generator.

#include "game/logica/estrazione.h"
#include "platform/qt/casuale.h"
#include "supporto/finti.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <set>

namespace {

estrazione::Tabella tabellaSporca()
{
    // Row 10 and column 5 are never written; the rest is overwritten.
    estrazione::Tabella t;
    for (auto &riga : t)
        riga.fill(-1);
    return t;
}

void verificaMarginiIntatti(const estrazione::Tabella &t)
{
    for (int p = 0; p < 6; ++p)
        QCOMPARE(t[10][p], std::int16_t(-1));
    for (int w = 0; w < 10; ++w)
        QCOMPARE(t[w][5], std::int16_t(-1));
}

} // namespace

class TestEstrazione : public QObject {
    Q_OBJECT
private slots:
    void numero_da_valore_data()
    {
        QTest::addColumn<float>("valore");
        QTest::addColumn<int>("numero");
        QTest::newRow("zero") << 0.0f << 1;
        QTest::newRow("mezzo") << 0.5f << 46;
        QTest::newRow("appena sotto uno") << std::bit_cast<float>(0x3F7FFFFFu) << 90;
        // Just below 1/90 and 47/90: in single precision the product rounds
        // up to the next whole number, in double it would not.
        QTest::newRow("appena sotto 1/90") << std::bit_cast<float>(0x3C360B60u) << 2;
        QTest::newRow("appena sotto 47/90") << std::bit_cast<float>(0x3F05B05Bu) << 48;
    }

    void numero_da_valore()
    {
        QFETCH(float, valore);
        QFETCH(int, numero);
        QCOMPARE(int(estrazione::numero_da_valore(valore)), numero);
    }

    // Wheel by wheel, position by position, and a repeat within a wheel takes
    // the next value again; other wheels may share numbers.
    void valori_usati_in_ordine()
    {
        CasualeFinto caso;
        QList<int> valori;
        valori << 5 << 5 << 7 << 7 << 5 << 9 << 11 << 13; // Bari: three repeats
        valori << 13 << 11 << 9 << 7 << 5;                // Cagliari: the same numbers
        valori << 1 << 2 << 3 << 4 << 4 << 1 << 90;       // Firenze: repeats at the last place
        for (int w = 3; w < 10; ++w)
            valori << 10 * w + 1 << 10 * w + 2 << 10 * w + 3 << 10 * w + 4 << 10 * w + 5;
        caso.fornisciNumeri(valori);

        estrazione::Tabella t = tabellaSporca();
        estrazione::estrai(t, caso);

        QVERIFY(caso.valori.empty());
        QCOMPARE(caso.semine, 0);
        const auto riga = [&](int w) { return QList<int>(t[w].begin(), t[w].begin() + 5); };
        QCOMPARE(riga(0), QList<int>({5, 7, 9, 11, 13}));
        QCOMPARE(riga(1), QList<int>({13, 11, 9, 7, 5}));
        QCOMPARE(riga(2), QList<int>({1, 2, 3, 4, 90}));
        for (int w = 3; w < 10; ++w)
            QCOMPARE(riga(w), QList<int>({10 * w + 1, 10 * w + 2, 10 * w + 3, 10 * w + 4, 10 * w + 5}));
        verificaMarginiIntatti(t);
    }

    // Many draws of the real generator, seeded before each as the turn does:
    // five distinct numbers from 1 to 90 on every wheel, and every number
    // drawn about as often as any other.
    void generatore_vero()
    {
        CasualeVero caso;
        constexpr int estrazioni = 2000;
        int conteggi[91] = {};
        for (int i = 0; i < estrazioni; ++i) {
            caso.semina();
            estrazione::Tabella t = tabellaSporca();
            estrazione::estrai(t, caso);
            for (int w = 0; w < 10; ++w) {
                std::set<int> ruota;
                for (int p = 0; p < 5; ++p) {
                    const int n = t[w][p];
                    QVERIFY2(n >= 1 && n <= 90, qPrintable(QString::number(n)));
                    ruota.insert(n);
                    ++conteggi[n];
                }
                QCOMPARE(int(ruota.size()), 5);
            }
            verificaMarginiIntatti(t);
        }
        const double media = estrazioni * 50 / 90.0;
        for (int n = 1; n <= 90; ++n)
            QVERIFY2(conteggi[n] > 0.75 * media && conteggi[n] < 1.25 * media,
                     qPrintable(QStringLiteral("%1 drawn %2 times").arg(n).arg(conteggi[n])));
    }
};

QTEST_GUILESS_MAIN(TestEstrazione)
#include "test_estrazione.moc"
