// The general number format and the fixed-point amount behind credit and stakes.

#include "platform/formato.h"
#include "platform/importo.h"

#include <QLocale>
#include <QTest>

class TestFormato : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row, so every row starts from the C locale; the rows that need Italian
    // switch to it inside the test body.
    void init() { QLocale::setDefault(QLocale::c()); }
    // Puts the system locale back once all tests are done, so the C default set by init does not
    // outlast this test case.
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void double_mostra_solo_le_cifre_necessarie_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("whole") << "C" << 10000.0 << "10000";
        QTest::newRow("no grouping, Italian") << "it_IT" << 12345678.0 << "12345678";
        QTest::newRow("zero") << "C" << 0.0 << "0";
        // Negative zero must print as plain "0", with no minus sign.
        QTest::newRow("negative zero") << "C" << -0.0 << "0";
        QTest::newRow("fraction, C") << "C" << 0.5 << "0.5";
        QTest::newRow("fraction, Italian comma") << "it_IT" << -12.25 << "-12,25";
        // At 15 significant digits this value rounds up to 504, so the trailing binary noise never
        // shows.
        QTest::newRow("15 significant digits") << "C" << 503.99999999999994 << "504";
        QTest::newRow("binary fraction noise dropped") << "C" << 0.1 + 0.2 << "0.3";
        // Past the plain range the format switches to exponent notation, giving "1E+20".
        QTest::newRow("huge") << "C" << 1e20 << "1E+20";
    }
    void double_mostra_solo_le_cifre_necessarie()
    {
        QFETCH(QString, locale);
        QFETCH(double, valore);
        QFETCH(QString, atteso);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(formato_generale(valore), atteso);
    }

    void importo_e_esatto_a_quattro_decimali_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<QString>("atteso");
        // Amounts are held in ten-thousandths: 10000 * 10000 = 100000000 units is 10000 whole
        // points.
        QTest::newRow("whole") << "C" << qint64(10000) * 10000 << "10000";
        QTest::newRow("four decimals") << "C" << qint64(12345) << "1.2345";
        QTest::newRow("trailing zeros dropped") << "it_IT" << qint64(15000) << "1,5";
        QTest::newRow("small negative") << "C" << qint64(-1) << "-0.0001";
        // 9223372036854775807 units split at four decimals gives 922337203685477.5807, printed
        // exactly with no rounding.
        QTest::newRow("largest") << "C" << std::numeric_limits<qint64>::max() << "922337203685477.5807";
        QTest::newRow("smallest") << "C" << std::numeric_limits<qint64>::min() << "-922337203685477.5808";
    }
    void importo_e_esatto_a_quattro_decimali()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, decimillesimi);
        QFETCH(QString, atteso);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(formato_generale(Importo::daDecimillesimi(decimillesimi)), atteso);
    }

    void importo_satura_invece_di_traboccare()
    {
        const Importo max = Importo::massimo();
        QCOMPARE(max + Importo::daDecimillesimi(1), max);
        QCOMPARE(Importo::minimo() - Importo::daDecimillesimi(1), Importo::minimo());
        // 0 minus the minimum would exceed the largest value, so the result is expected to clamp
        // to the maximum.
        QCOMPARE(Importo::daIntero(0) - Importo::minimo(), max);
        QCOMPARE(max.piuPunti(1e30), max);
        QCOMPARE(Importo::daIntero(10).piuPunti(503), Importo::daIntero(513));
        // One point is 10000 units, so adding -1 point to 5 units gives 5 - 10000 = -9995.
        QCOMPARE(Importo::daDecimillesimi(5).piuPunti(-1), Importo::daDecimillesimi(5 - 10000));
    }
};

// The GUI-less main runs this test without a GUI application.
QTEST_GUILESS_MAIN(TestFormato)
#include "test_formato.moc"
