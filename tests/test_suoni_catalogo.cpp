// The sound folder made at build time holds every sound the program can
// play, each a WAV file that SDL reads, and nothing else.
//
// "Every sound the program can play" is read from the program's own sources:
// every string literal naming a WAV below the sound prefix, plus the 50 win
// sounds that the payout builds from a bet word and a wheel word.

#include "platform/percorsi_suoni.h"
#include "shared/modulo.h"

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

// The control's initial file name: set once at start-up, never played.
const QString MAI_SUONATO = QStringLiteral("C:\\Varenzo\\Suoni\\Vincite\\lotto_estratto.wav");

const char *const SCOMMESSE[] = {"estratto", "ambo", "terno", "quaterna", "cinquina"};
const char *const RUOTE[] = {"bari",   "cagliari", "firenze", "genova", "milano",
                             "napoli", "palermo",  "roma",    "torino", "venezia"};

QStringList vincite()
{
    QStringList nomi;
    for (const char *scommessa : SCOMMESSE)
        for (const char *ruota : RUOTE)
            nomi.append(QStringLiteral("Ruote e Vincite/%1_%2.wav").arg(QLatin1String(scommessa), QLatin1String(ruota)));
    return nomi;
}

// Every file the sound folder must hold, below the folder, with "/".
QStringList catalogo_atteso()
{
    QStringList nomi = {
        // The normal voice, the click and the sounds of the tabs.
        "Lotto/click.wav",
        "Lotto/inizio_programma.wav",
        "Lotto/nuova_partita.wav",
        "Lotto/lotto_gioca.wav",
        "Lotto/inizio_lotto.wav",
        "Lotto/Errore_Nooo_non_puoi.wav",
        "Lotto/lotto_punti_insufficienti.wav",
        "Lotto/lotto_carica_schedine.wav",
        "Lotto/lotto_game_over.wav",
        "Lotto/lotto_hai_vinto.wav",
        "Lotto/file_aperto.wav",
        "Lotto/lotto_sovrascrivere.wav",
        "Lotto/lott_almeno_un_file.wav",
        "Lotto/lotto_nessun_numero.wav",
        "Lotto/lotto_titolo_schedina.wav",
        "Lotto/lotto_titolo_esistente.wav",
        "Lotto/lotto_num_tra_1_e_90.wav",
        "Lotto/lotto_selezionare_almeno_1_ruota.wav",
        "Lotto/lotto_devi_fare_almeno_1_giocata.wav",
        "Lotto/lotto_si_giocata_no_puntata.wav",
        "Lotto/lotto_schedina_salvata.wav",
        "Lotto/lotto_num_esiste.wav",
        "Lotto/lotto_cifre.wav",
        "Lotto/lotto_clicca_modifica.wav",
        // The witty voice, and the sounds of either voice that live with it.
        "Aggiunte/Spiritose/il lotto quando vuoi da normalizzare.wav",
        "Aggiunte/Spiritose/non_uscire.wav",
        "Aggiunte/Spiritose/fine.wav",
        "Aggiunte/Spiritose/visiiii.wav",
        "Aggiunte/Spiritose/perso.wav",
        "Aggiunte/Spiritose/punti_4.wav",
        "Aggiunte/Spiritose/seleziona_sched.wav",
        "Aggiunte/Spiritose/game_over_fatal.wav",
        "Aggiunte/Spiritose/hai_vindo.wav",
        "Aggiunte/Spiritose/file_aperto.wav",
        "Aggiunte/Spiritose/lotto_sovrascrivere_pollame.wav",
        "Aggiunte/Spiritose/manca_schede.wav",
        "Aggiunte/Spiritose/aoo_il numero.wav",
        "Aggiunte/Spiritose/titolo_nn_ce.wav",
        "Aggiunte/Spiritose/titolo_esiste.wav",
        "Aggiunte/Spiritose/1_90.wav",
        "Aggiunte/Spiritose/1ruota.wav",
        "Aggiunte/Spiritose/1giocata.wav",
        "Aggiunte/Spiritose/giocata_si puntata_no.wav",
        "Aggiunte/Spiritose/scheda_salva.wav",
        "Aggiunte/Spiritose/numero_esist.wav",
        "Aggiunte/Spiritose/solo_cifre.wav",
        "Aggiunte/Spiritose/modifica.wav",
        // The rules tab.
        "regolamento/inizio_regolamento.wav",
    };
    nomi += vincite();
    return nomi;
}

// The name below the sound folder of a sound path, with "/".
QString relativo(const QString &percorsoWindows)
{
    QString resto = percorsoWindows.mid(PREFISSO_SUONI.size());
    resto.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return resto;
}

// Every sound path written as a string literal in the program's sources,
// decoded from C++ escapes, with the file and line where it first appears.
QMap<QString, QString> percorsi_nei_sorgenti()
{
    // A literal that begins with the sound prefix as a source file spells
    // it, its backslashes doubled; escapes inside are taken whole.
    QString prefisso = PREFISSO_SUONI;
    prefisso.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    const QRegularExpression letterale(QStringLiteral("\"(") + QRegularExpression::escape(prefisso) +
                                       QStringLiteral("(?:[^\"\\\\]|\\\\.)*)\""));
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
                        trovati.insert(percorso, QStringLiteral("%1:%2").arg(QDir(SORGENTI).relativeFilePath(file)).arg(n + 1));
                }
            }
        }
    }
    return trovati;
}

// Every sound the program can play, below the sound folder, with the place
// that names it.
QMap<QString, QString> suoni_che_il_programma_suona()
{
    QMap<QString, QString> suoni;
    const QMap<QString, QString> trovati = percorsi_nei_sorgenti();
    for (auto it = trovati.cbegin(); it != trovati.cend(); ++it) {
        // A prefix, or a pattern with %1-style blanks, only builds names:
        // the names the payout builds from it are the 50 added below.
        if (!it.key().endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) || it.key().contains(QLatin1Char('%')) ||
            it.key() == MAI_SUONATO)
            continue;
        suoni.insert(relativo(it.key()), it.value());
    }
    for (const QString &vincita : vincite())
        suoni.insert(vincita, QStringLiteral("the payout's win announcements"));
    return suoni;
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
        QTest::newRow("Lotto") << "Lotto" << 24;
        QTest::newRow("Aggiunte/Spiritose") << "Aggiunte/Spiritose" << 23;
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

    // The scan of the sources finds the literals it is meant to find: the
    // menus' sounds, the start-up's, and the control's initial name.
    void scansione_dei_sorgenti()
    {
        const QMap<QString, QString> trovati = percorsi_nei_sorgenti();
        for (const char *atteso : {"C:\\Varenzo\\Suoni\\Lotto\\click.wav",
                                   "C:\\Varenzo\\Suoni\\Lotto\\Errore_Nooo_non_puoi.wav",
                                   "C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\visiiii.wav",
                                   "C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\il lotto quando vuoi da normalizzare.wav",
                                   "C:\\Varenzo\\Suoni\\Vincite\\lotto_estratto.wav"})
            QVERIFY2(trovati.contains(QString::fromUtf8(atteso)), atteso);
    }

    // Every sound the program can play is in the folder, a WAV that SDL
    // loads, with sound in it, and short enough to keep the game snappy.
    void suoni_del_programma_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("dove");
        const QMap<QString, QString> suoni = suoni_che_il_programma_suona();
        for (auto it = suoni.cbegin(); it != suoni.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }
    void suoni_del_programma()
    {
        QFETCH(QString, nome);
        QFETCH(QString, dove);
        const QString contesto = nome + QStringLiteral(" (named in ") + dove + QLatin1Char(')');
        QVERIFY2(catalogo_atteso().contains(nome), qPrintable(contesto + QStringLiteral(" is not in the catalogue")));

        // The very file the program opens for this name.
        const QString file = percorso_locale_suono(PREFISSO_SUONI + QString(nome).replace(QLatin1Char('/'), QLatin1Char('\\')), SUONI);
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
            QVERIFY2(secondi >= 0.03 && secondi <= 0.15, qPrintable(QStringLiteral("the click lasts %1 s").arg(secondi)));
    }
};

QTEST_GUILESS_MAIN(TestSuoniCatalogo)
#include "test_suoni_catalogo.moc"
