// The sound folder made at build time holds every sound the program can
// play, each a WAV file that SDL reads, and nothing else.
//
// "Every sound the program can play" is the game's table of sounds; no
// source names a sound outside it.

#include "platform/percorsi_suoni.h"
#include "shared/suoni.h"

#include <SDL.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

const QString SORGENTI = QStringLiteral(LOTTO_SORGENTI);
const QString SUONI = QStringLiteral(LOTTO_CARTELLA_SUONI_COSTRUITA);
const QString CATALOGO = QStringLiteral(LOTTO_CATALOGO);

// The name below the sound folder of a sound path, with "/".
QString relativo(const QString &percorsoWindows)
{
    QString resto = percorsoWindows.mid(PREFISSO_SUONI.size());
    resto.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return resto;
}

// Every file the sound folder must hold, below the folder, with "/".
QStringList catalogo_atteso()
{
    QStringList nomi;
    for (const QString &percorso : suoni::tutti())
        nomi.append(relativo(percorso));
    return nomi;
}

// Every sound path written as a string literal in the program's sources,
// decoded from C++ escapes, with the file and line where it first appears.
QMap<QString, QString> percorsi_nei_sorgenti()
{
    // A literal that begins with the sound prefix as a source file spells
    // it, its backslashes doubled; escapes inside are taken whole.
    QString prefisso = PREFISSO_SUONI.toString();
    prefisso.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    const QRegularExpression letterale(QStringLiteral("\"(") + QRegularExpression::escape(prefisso)
                                       + QStringLiteral("(?:[^\"\\\\]|\\\\.)*)\""));
    QMap<QString, QString> trovati;
    for (const char *cartella : {"shared", "game", "tickets", "platform", "app"}) {
        QDirIterator it(SORGENTI + QLatin1Char('/') + QLatin1String(cartella),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile sorgente(file);
            if (!sorgente.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QStringList righe = QString::fromUtf8(sorgente.readAll()).split(QLatin1Char('\n'));
            for (int n = 0; n < righe.size(); ++n) {
                auto corrispondenze = letterale.globalMatch(righe[n]);
                while (corrispondenze.hasNext()) {
                    QString percorso = corrispondenze.next().captured(1);
                    percorso.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
                    if (!trovati.contains(percorso))
                        trovati.insert(percorso,
                                       QStringLiteral("%1:%2").arg(QDir(SORGENTI).relativeFilePath(file)).arg(n + 1));
                }
            }
        }
    }
    return trovati;
}

QStringList file_costruiti()
{
    QStringList nomi;
    QDirIterator it(SUONI, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        nomi.append(QDir(SUONI).relativeFilePath(it.next()));
    return nomi;
}

QStringList nomi_nel_catalogo()
{
    QStringList nomi;
    QFile file(CATALOGO);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return nomi;
    for (const QString &riga : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString pulita = riga.trimmed();
        if (pulita.isEmpty() || pulita.startsWith(QLatin1Char('#')))
            continue;
        nomi.append(pulita.section(QLatin1Char('|'), 0, 0).trimmed());
    }
    return nomi;
}

// The names of one list missing from the other, for a readable failure.
QString differenza(QStringList avuti, QStringList attesi)
{
    std::sort(avuti.begin(), avuti.end());
    std::sort(attesi.begin(), attesi.end());
    QStringList mancanti, inattesi;
    for (const QString &n : attesi)
        if (!avuti.contains(n))
            mancanti.append(n);
    for (const QString &n : avuti)
        if (!attesi.contains(n))
            inattesi.append(n);
    QString testo;
    if (!mancanti.isEmpty())
        testo += QStringLiteral("missing: ") + mancanti.join(QStringLiteral(", ")) + QLatin1Char('\n');
    if (!inattesi.isEmpty())
        testo += QStringLiteral("unexpected: ") + inattesi.join(QStringLiteral(", ")) + QLatin1Char('\n');
    if (avuti.removeDuplicates() > 0)
        testo += QStringLiteral("listed twice\n");
    return testo;
}

} // namespace

class TestSuoniCatalogo : public QObject {
    Q_OBJECT
private slots:
    void cartelle_data()
    {
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<int>("quanti");
        QTest::newRow("Lotto") << "Lotto" << 25;
        QTest::newRow("Aggiunte/Spiritose") << "Aggiunte/Spiritose" << 24;
        QTest::newRow("Ruote e Vincite") << "Ruote e Vincite" << 50;
        QTest::newRow("regolamento") << "regolamento" << 1;
    }
    void cartelle()
    {
        QFETCH(QString, cartella);
        QFETCH(int, quanti);
        const QDir dir(SUONI + QLatin1Char('/') + cartella);
        QVERIFY2(dir.exists(), qPrintable(dir.path()));
        const QStringList file = dir.entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(file.size(), quanti);
        for (const QString &nome : file)
            QVERIFY2(nome.endsWith(QLatin1String(".wav")), qPrintable(nome));
    }

    // The folder holds the whole catalogue and nothing else, and the plain
    // text list it is made from names the same files.
    void catalogo_completo()
    {
        const QString costruiti = differenza(file_costruiti(), catalogo_atteso());
        QVERIFY2(costruiti.isEmpty(), qPrintable(QStringLiteral("sound folder ") + SUONI + '\n' + costruiti));
        const QString lista = differenza(nomi_nel_catalogo(), catalogo_atteso());
        QVERIFY2(lista.isEmpty(), qPrintable(QStringLiteral("catalogue ") + CATALOGO + '\n' + lista));
    }

    // The table is the one place that names sounds: no source spells a path
    // below the sound prefix, so a sound cannot be played without the
    // catalogue knowing it.
    void nessun_suono_fuori_dalla_tabella()
    {
        const QMap<QString, QString> trovati = percorsi_nei_sorgenti();
        QStringList fuori;
        for (auto it = trovati.cbegin(); it != trovati.cend(); ++it)
            if (it.key() != PREFISSO_SUONI)
                fuori.append(it.key() + QStringLiteral(" at ") + it.value());
        QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join(QLatin1Char('\n'))));
    }

    // The table names the sounds it is meant to: every bet on every wheel,
    // and the start-up's second sound in the witty folder.
    void tabella()
    {
        const QStringList tutti = suoni::tutti();
        QCOMPARE(tutti.size(), 25 + 24 + 50 + 1);
        QVERIFY(tutti.contains(QStringLiteral("C:\\Varenzo\\Suoni\\Ruote e Vincite\\cinquina_venezia.wav")));
        QCOMPARE(suoni::vincita(2, 1), QStringLiteral("C:\\Varenzo\\Suoni\\Ruote e Vincite\\terno_cagliari.wav"));
        QCOMPARE(suoni::INIZIO_PROGRAMMA_2,
                 QStringLiteral("C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\il lotto quando vuoi da normalizzare.wav"));
    }

    // Every sound the program can play is in the folder, a WAV that SDL
    // loads, with sound in it, and short enough to keep the game snappy.
    void suoni_del_programma_data()
    {
        QTest::addColumn<QString>("nome");
        for (const QString &nome : catalogo_atteso())
            QTest::newRow(qPrintable(nome)) << nome;
    }
    void suoni_del_programma()
    {
        QFETCH(QString, nome);
        const QString &contesto = nome;

        // The very file the program opens for this name.
        const QString file = percorso_locale_suono(
            PREFISSO_SUONI.toString() + QString(nome).replace(QLatin1Char('/'), QLatin1Char('\\')), SUONI);
        QVERIFY2(QFile::exists(file), qPrintable(contesto + QStringLiteral(" is missing: ") + file));

        SDL_AudioSpec formato{};
        Uint8 *dati = nullptr;
        Uint32 lunghezza = 0;
        QVERIFY2(SDL_LoadWAV(QFile::encodeName(file).constData(), &formato, &dati, &lunghezza) != nullptr,
                 qPrintable(contesto + QStringLiteral(": ") + QString::fromUtf8(SDL_GetError())));
        const int byteAlSecondo = formato.freq * formato.channels * int(SDL_AUDIO_BITSIZE(formato.format) / 8);
        int campioneMassimo = 0;
        if (SDL_AUDIO_BITSIZE(formato.format) == 16 && SDL_AUDIO_ISSIGNED(formato.format))
            for (Uint32 i = 0; i + 1 < lunghezza; i += 2)
                campioneMassimo = std::max(campioneMassimo, std::abs(int(Sint16(dati[i] | (dati[i + 1] << 8)))));
        SDL_FreeWAV(dati);

        QVERIFY2(lunghezza > 0 && byteAlSecondo > 0, qPrintable(contesto + QStringLiteral(" holds no sound")));
        QVERIFY2(campioneMassimo > 3000, qPrintable(contesto + QStringLiteral(" is silent or not 16-bit PCM")));
        const double secondi = double(lunghezza) / byteAlSecondo;
        QVERIFY2(secondi <= 4.0, qPrintable(contesto + QStringLiteral(" lasts %1 s").arg(secondi)));
        if (nome == QLatin1String("Lotto/click.wav"))
            QVERIFY2(secondi >= 0.03 && secondi <= 0.15,
                     qPrintable(QStringLiteral("the click lasts %1 s").arg(secondi)));
    }
};

QTEST_GUILESS_MAIN(TestSuoniCatalogo)
#include "test_suoni_catalogo.moc"
