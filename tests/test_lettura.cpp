// Reading a number from the start of a text: what the number boxes store and
// what the save makes of a stake, exactly, whatever follows the number.

#include "platform/lettura.h"

#include <QLocale>
#include <QTest>

#include <limits>
#include <optional>

// Registers std::optional<Importo> with Qt's metatype system so that QTest columns and QFETCH can
// carry it as the expected result of importo_iniziale.
Q_DECLARE_METATYPE(std::optional<Importo>)

namespace {
constexpr qint64 MAX = std::numeric_limits<qint64>::max();
constexpr qint64 MIN = std::numeric_limits<qint64>::min();
} // namespace

class TestLettura : public QObject {
    Q_OBJECT
private slots:
    // Runs after every row, so a row that switches to the Italian locale cannot leak its decimal
    // comma into the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void valore_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("italiano");
        QTest::addColumn<double>("valore");
        QTest::newRow("vuoto") << "" << false << 0.0;
        QTest::newRow("zero") << "0" << false << 0.0;
        QTest::newRow("doppio zero") << "00" << false << 0.0;
        QTest::newRow("zero davanti") << "057" << false << 57.0;
        QTest::newRow("spazi davanti") << "  12" << false << 12.0;
        QTest::newRow("segno") << "-5" << false << -5.0;
        QTest::newRow("lettere dopo") << "12abc" << false << 12.0;
        QTest::newRow("lettere prima") << "abc12" << false << 0.0;
        QTest::newRow("punto") << "12.5" << false << 12.5;
        // Under the C locale the comma is not a decimal separator, so reading stops there and only
        // 12 is taken.
        QTest::newRow("virgola senza locale") << "12,5" << false << 12.0;
        QTest::newRow("virgola italiana") << "12,5" << true << 12.5;
        QTest::newRow("punto anche in italiano") << "12.5" << true << 12.5;
        // Only the first point is read as a separator; the second one ends the number, so 1.5
        // remains.
        QTest::newRow("un separatore solo") << "1.5.5" << false << 1.5;
        QTest::newRow("solo decimali") << ".25" << false << 0.25;
    }
    void valore()
    {
        QFETCH(QString, testo);
        QFETCH(bool, italiano);
        QFETCH(double, valore);
        if (italiano)
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QCOMPARE(valore_iniziale(testo), valore);
    }

    void importo_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("italiano");
        QTest::addColumn<std::optional<Importo>>("atteso");
        // The argument counts ten-thousandths: 15000000 stands for 1500 and 7 for 0.0007.
        const auto d = [](qint64 v) { return std::optional<Importo>(Importo::daDecimillesimi(v)); };
        QTest::newRow("vuoto") << "" << false << d(0);
        QTest::newRow("intero") << "1500" << false << d(15000000);
        QTest::newRow("mezzo") << "12.5" << false << d(125000);
        QTest::newRow("virgola italiana") << "12,5" << true << d(125000);
        QTest::newRow("quattro decimali") << "0.0007" << false << d(7);
        // Beyond four decimals, to the nearest, halves to even.
        QTest::newRow("metà, pari resta") << "0.00025" << false << d(2);
        QTest::newRow("metà, dispari sale") << "0.00035" << false << d(4);
        QTest::newRow("oltre la metà") << "0.000251" << false << d(3);
        QTest::newRow("sotto la metà") << "0.00024999" << false << d(2);
        // MAX is 9223372036854775807 ten-thousandths, which written with four decimals is exactly
        // this text.
        QTest::newRow("il massimo") << "922337203685477.5807" << false << d(MAX);
        QTest::newRow("un decimillesimo oltre") << "922337203685477.5808" << false << std::optional<Importo>();
        // The fifth decimal makes 5807.5 ten-thousandths past the integer part; halves go to even,
        // giving 5808, one past MAX, so no amount results.
        QTest::newRow("arrotondato oltre") << "922337203685477.58075" << false << std::optional<Importo>();
        // Here 5806.5 rounds to the even 5806, which is MAX - 1 and still fits.
        QTest::newRow("arrotondato dentro") << "922337203685477.58065" << false << d(MAX - 1);
        QTest::newRow("venti cifre") << "99999999999999999999" << false << std::optional<Importo>();
        QTest::newRow("il minimo") << "-922337203685477.5808" << false << d(MIN);
        QTest::newRow("sotto il minimo") << "-922337203685477.5809" << false << std::optional<Importo>();
        // Leading zeros add no magnitude: 27 characters still read as 12, whereas the twenty
        // significant digits above overflow.
        QTest::newRow("zeri davanti a non finire") << "000000000000000000000000012" << false << d(120000);
    }
    void importo()
    {
        QFETCH(QString, testo);
        QFETCH(bool, italiano);
        QFETCH(std::optional<Importo>, atteso);
        if (italiano)
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        const std::optional<Importo> letto = importo_iniziale(testo);
        // Presence is compared first, and the value only when one is expected, because an empty
        // optional has no decimillesimi to read.
        QCOMPARE(letto.has_value(), atteso.has_value());
        if (atteso)
            QCOMPARE(letto->decimillesimi(), atteso->decimillesimi());
    }
};

QTEST_GUILESS_MAIN(TestLettura)
#include "test_lettura.moc"
