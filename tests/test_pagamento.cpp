// The payout: the multiplier table, the combination counts, and the exact
// amount of a win on one wheel with the bets that won it.

#include "game/logica/pagamento.h"
#include "shared/modulo.h"

#include <QTest>

#include <cstdio>
#include <limits>

namespace {

// Exact comparison of doubles: QCOMPARE would accept a near miss.
#define VERIFICA_DOUBLE_ESATTO(ottenuto, atteso)                                                                       \
    do {                                                                                                               \
        const double o_ = (ottenuto);                                                                                  \
        const double a_ = (atteso);                                                                                    \
        char testo_[128];                                                                                              \
        std::snprintf(testo_, sizeof testo_, "got %.17g, expected %.17g", o_, a_);                                     \
        QVERIFY2(o_ == a_, testo_);                                                                                    \
    } while (false)

std::int64_t binomiale(int n, int k)
{
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

} // namespace

class TestPagamento : public QObject {
    Q_OBJECT

    // A ticket whose played bets all carry `puntata`; the bets not played
    // carry a stake of their own, which must never count. Only a flag of 1
    // plays a bet: the others carry 0, as the ticket windows write it, or 2
    // or -1, as a set written by another program may.
    static void preparaScheda(const QList<int> &giocate, Importo puntata)
    {
        const std::int16_t nonGiocata[5] = {2, -1, 0, 2, -1};
        modulo.scheda = tipo_scheda{};
        for (int k = 0; k < 5; ++k) {
            const bool giocata = giocate.contains(k + 1);
            modulo.scheda.giocata[k] = giocata ? std::int16_t{1} : nonGiocata[k];
            modulo.scheda.puntata[k] = giocata ? puntata : Importo::daIntero(99);
        }
    }

private slots:
    // Each multiplier is the base multiple over the combinations, cut to one
    // decimal (the Terno on nine numbers to two); the whole ones are applied
    // in fixed point, the others are the nearest double to the decimal.
    void tabella_dei_moltiplicatori()
    {
        const std::int64_t baseInDecimi[6] = {0, 112, 2500, 42500, 800000, 10000000};
        for (int n = 1; n <= 10; ++n)
            for (int k = 1; k <= 5; ++k) {
                const pagamento::Moltiplicatore &m = pagamento::moltiplicatori[n][k];
                const QByteArray dove = QStringLiteral("N=%1 k=%2").arg(n).arg(k).toUtf8();
                if (k > n) {
                    QVERIFY2(!m.intero && m.valore == 0, dove.constData());
                    QVERIFY2(pagamento::combinazioni[n][k] == 0, dove.constData());
                    continue;
                }
                QVERIFY2(pagamento::combinazioni[n][k] == binomiale(n, k), dove.constData());
                const std::int64_t decimi = baseInDecimi[k] / binomiale(n, k);
                if (n == 9 && k == 3) {
                    QVERIFY2(!m.intero, dove.constData());
                    VERIFICA_DOUBLE_ESATTO(m.valore, 5059 / 100.0);
                    continue;
                }
                const bool intero = decimi % 10 == 0;
                QVERIFY2(m.intero == intero, dove.constData());
                VERIFICA_DOUBLE_ESATTO(m.valore, decimi / 10.0);
                if (intero)
                    QVERIFY2(m.valoreIntero == decimi / 10, dove.constData());
            }
    }

    void calcola_combinazioni_data()
    {
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QList<int>>("attesi");
        const int x = -7; // left over from an earlier ticket
        QTest::newRow("uno") << 1 << QList<int>{1, x, x, x, x};
        QTest::newRow("tre") << 3 << QList<int>{3, 3, 1, x, x};
        QTest::newRow("cinque") << 5 << QList<int>{5, 10, 10, 5, 1};
        QTest::newRow("dieci") << 10 << QList<int>{10, 45, 120, 210, 252};
        QTest::newRow("zero") << 0 << QList<int>{x, x, x, x, x};
        QTest::newRow("undici") << 11 << QList<int>{x, x, x, x, x};
        QTest::newRow("negativo") << -1 << QList<int>{x, x, x, x, x};
    }

    void calcola_combinazioni()
    {
        QFETCH(int, numeri);
        QFETCH(QList<int>, attesi);
        modulo.combinazioni_estratto = modulo.combinazioni_ambo = modulo.combinazioni_terno =
            modulo.combinazioni_quaterna = modulo.combinazioni_cinquina = -7;
        pagamento::calcola_combinazioni(static_cast<std::int16_t>(numeri));
        const QList<int> ottenuti{modulo.combinazioni_estratto, modulo.combinazioni_ambo, modulo.combinazioni_terno,
                                  modulo.combinazioni_quaterna, modulo.combinazioni_cinquina};
        QCOMPARE(ottenuti, attesi);
    }

    void calcola_vincita_data()
    {
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QList<int>>("giocate"); // bets played, 1 Estratto .. 5 Cinquina
        QTest::addColumn<qint64>("puntata");     // ten-thousandths
        QTest::addColumn<int>("indovinati");
        QTest::addColumn<int>("ruote");
        QTest::addColumn<int>("ruota");
        QTest::addColumn<double>("atteso");
        QTest::addColumn<QStringList>("vincenti"); // the bets that won, in order

        const qint64 uno = 10000;
        QTest::newRow("estratto") << 1 << QList<int>{1} << uno << 1 << 1 << 0 << 11.2 << QStringList{"Estratto"};
        QTest::newRow("estratto 45 non arrotondato")
            << 1 << QList<int>{1} << 45 * uno << 1 << 1 << 0 << 503.99999999999994 << QStringList{"Estratto"};
        QTest::newRow("ambo e terno") << 5 << QList<int>{2, 3} << 10 * uno << 3 << 1 << 2 << 45000.0
                                      << QStringList{"Ambo", "Terno"};
        QTest::newRow("ambo e terno su TUTTE")
            << 5 << QList<int>{2, 3} << 10 * uno << 3 << 10 << 9 << 4500.0 << QStringList{"Ambo", "Terno"};
        QTest::newRow("cinque giocate, due punti")
            << 5 << QList<int>{1, 2, 3, 4, 5} << uno << 2 << 1 << 1 << 261.0 << QStringList{"Estratto", "Ambo"};
        QTest::newRow("ambo con un punto") << 2 << QList<int>{2} << uno << 1 << 1 << 0 << 0.0 << QStringList{};
        QTest::newRow("estratto non giocato") << 1 << QList<int>{2} << uno << 1 << 1 << 0 << 0.0 << QStringList{};
        QTest::newRow("puntata zero") << 1 << QList<int>{1} << qint64(0) << 1 << 1 << 3 << 0.0
                                      << QStringList{"Estratto"};
        QTest::newRow("cinquina su dieci")
            << 10 << QList<int>{5} << uno << 5 << 1 << 4 << 999986.3999999999 << QStringList{"Cinquina"};
        QTest::newRow("ambo su otto") << 8 << QList<int>{2} << uno << 2 << 1 << 5 << 249.20000000000002
                                      << QStringList{"Ambo"};
        QTest::newRow("terno su dieci paga 4248")
            << 10 << QList<int>{3} << uno << 3 << 1 << 6 << 4248.0 << QStringList{"Terno"};
        QTest::newRow("terno su dieci, puntata 7")
            << 10 << QList<int>{3} << 7 * uno << 3 << 1 << 6 << 29735.999999999996 << QStringList{"Terno"};
        QTest::newRow("terno su nove, 50.59")
            << 9 << QList<int>{3} << uno << 3 << 1 << 8 << 4249.56 << QStringList{"Terno"};
        // 0.0003 x 80000 is exactly 24 in fixed point; in doubles it would
        // be 23.999999999999996 and credit 23.
        QTest::newRow("quaterna intera in virgola fissa")
            << 4 << QList<int>{4} << qint64(3) << 4 << 1 << 7 << 24.0 << QStringList{"Quaterna"};
        QTest::newRow("ambo intero in virgola fissa")
            << 2 << QList<int>{2} << qint64(7777) << 2 << 1 << 7 << 194.425 << QStringList{"Ambo"};
        QTest::newRow("cinquina su sette, 47619")
            << 7 << QList<int>{5} << 15 * uno / 10 << 5 << 1 << 8 << 1499998.5 << QStringList{"Cinquina"};
        // The order of the steps changes the credit once the division by the
        // wheels leaves a fraction: times the combinations before dividing
        // gives 159998.99999999997, which credits 159998.
        QTest::newRow("quaterna su sette, tre ruote: prima diviso R, poi per C")
            << 7 << QList<int>{4} << 6 * uno << 4 << 3 << 2 << 159999.0 << QStringList{"Quaterna"};
        // Here the order the rule sets credits a point less than the others:
        // (stake x M x C) / R, stake x (M / R) x C and (stake / R) x M x C all
        // give 15177 or a hair above it.
        QTest::newRow("terno su nove, sette ruote: 15176")
            << 9 << QList<int>{3} << 25 * uno << 3 << 7 << 3 << 15176.999999999998 << QStringList{"Terno"};
        QTest::newRow("ultima giocata oltre i suoi punti")
            << 2 << QList<int>{1, 2} << uno << 3 << 1 << 0 << 5.6 * 2 << QStringList{"Estratto"};
        QTest::newRow("zero numeri") << 0 << QList<int>{1} << uno << 1 << 1 << 0 << 0.0 << QStringList{};
        QTest::newRow("undici numeri") << 11 << QList<int>{1} << uno << 1 << 1 << 0 << 0.0 << QStringList{};
        QTest::newRow("nessuna ruota") << 1 << QList<int>{1} << uno << 1 << 0 << 0 << 0.0 << QStringList{};
        // Beyond the 64-bit fixed point: the product must not wrap around.
        QTest::newRow("puntata enorme per un milione")
            << 5 << QList<int>{5} << qint64(10000000000000000) << 5 << 1 << 0 << 1e18 << QStringList{"Cinquina"};
        QTest::newRow("puntata massima per un milione") << 5 << QList<int>{5} << std::numeric_limits<qint64>::max() << 5
                                                        << 1 << 0 << 9.223372036854776e+20 << QStringList{"Cinquina"};
        QTest::newRow("puntata minima per un milione") << 5 << QList<int>{5} << std::numeric_limits<qint64>::min() << 5
                                                       << 1 << 0 << -9.223372036854776e+20 << QStringList{"Cinquina"};
    }

    // The exact amount, each step rounded to a double in its order, and the
    // bets that won it; the bets not played never count, whatever they store.
    void calcola_vincita()
    {
        QFETCH(int, numeri);
        QFETCH(QList<int>, giocate);
        QFETCH(qint64, puntata);
        QFETCH(int, indovinati);
        QFETCH(int, ruote);
        QFETCH(int, ruota);
        QFETCH(double, atteso);
        QFETCH(QStringList, vincenti);

        preparaScheda(giocate, Importo::daDecimillesimi(puntata));
        modulo.ruota_corrente = ruota;
        pagamento::calcola_combinazioni(static_cast<std::int16_t>(numeri));
        const pagamento::Vincita vincita = pagamento::calcola_vincita(
            static_cast<std::int16_t>(numeri), static_cast<std::int16_t>(indovinati), static_cast<std::int16_t>(ruote));
        VERIFICA_DOUBLE_ESATTO(vincita.importo, atteso);

        const char *const nomi[5] = {"Estratto", "Ambo", "Terno", "Quaterna", "Cinquina"};
        QStringList ottenute;
        for (int k = 0; k < 5; ++k)
            if (vincita.vincenti[size_t(k)])
                ottenute.append(QLatin1String(nomi[k]));
        QCOMPARE(ottenute, vincenti);
    }
};

QTEST_GUILESS_MAIN(TestPagamento)
#include "test_pagamento.moc"
