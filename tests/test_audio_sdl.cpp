// The real sound device: SDL2 plays a WAV to its end before returning, fails
// silently and at once on a file it cannot play, and leaves the process's
// signal handling alone. Run on SDL's silent "dummy" driver, which consumes
// sound at the real rate.

#include "platform/qt/attesa_suono.h"
#include "platform/qt/audio_sdl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <numbers>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A tone of the given length as a 16-bit mono PCM WAV file.
QByteArray tono_wav(double secondi, int frequenza = 22050)
{
    const auto campioni = std::uint32_t(std::lround(secondi * frequenza));
    const std::uint32_t byteDati = campioni * 2;
    QByteArray wav;
    auto parola = [&](std::uint32_t v, int byte) {
        for (int i = 0; i < byte; ++i)
            wav.append(char((v >> (8 * i)) & 0xFF));
    };
    wav.append("RIFF");
    parola(36 + byteDati, 4);
    wav.append("WAVEfmt ");
    parola(16, 4);
    parola(1, 2); // PCM
    parola(1, 2); // mono
    parola(std::uint32_t(frequenza), 4);
    parola(std::uint32_t(frequenza) * 2, 4);
    parola(2, 2);
    parola(16, 2);
    wav.append("data");
    parola(byteDati, 4);
    for (std::uint32_t i = 0; i < campioni; ++i) {
        const double valore = 0.3 * std::sin(2 * std::numbers::pi * 440.0 * i / frequenza);
        parola(std::uint32_t(std::uint16_t(std::int16_t(std::lround(valore * 32767)))), 2);
    }
    return wav;
}

// A sound folder of its own, standing for "C:\Varenzo\Suoni\".
struct CartellaSuoni {
    QTemporaryDir dir;

    CartellaSuoni() { QDir(dir.path()).mkpath(QStringLiteral("Lotto")); }

    QString cartella() const { return dir.path(); }

    // Writes Lotto/<nome> and returns the name the game would give it.
    QString scrivi(const QString &nome, const QByteArray &contenuto)
    {
        QFile file(dir.path() + QStringLiteral("/Lotto/") + nome);
        if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\") + nome;
    }
};

// One whole play, as the multimedia control sends it; its length in ms.
qint64 suona_e_misura(AudioSdl &audio, const QString &nome)
{
    QElapsedTimer orologio;
    orologio.start();
    audio.apri(nome);
    audio.riproduci();
    audio.chiudi();
    return orologio.elapsed();
}

// Counts what the device tells of its sounds.
struct TempoContato : TempoDelSuono {
    int inizi = 0;
    int attese = 0;
    int fini = 0;
    void inizio() override { ++inizi; }
    void durante() override { ++attese; }
    void fine() override { ++fini; }
};

// Counts the messages Qt would print while a test runs.
int messaggiQt = 0;
void contaMessaggi(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++messaggiQt;
}

} // namespace

class TestAudioSdl : public QObject {
    Q_OBJECT
private slots:
    // Play returns when the sound has ended, not before and not much later,
    // and the game's waiting step runs meanwhile.
    void riproduce_fino_alla_fine()
    {
        CartellaSuoni suoni;
        const QString nome = suoni.scrivi(QStringLiteral("tono.wav"), tono_wav(0.4));
        TempoContato tempo;
        AudioSdl audio(suoni.cartella(), &tempo);

        const qint64 ms = suona_e_misura(audio, nome);
        QVERIFY2(ms >= 320 && ms < 1400, qPrintable(QStringLiteral("a 0.4 s sound took %1 ms").arg(ms)));
        QVERIFY(tempo.attese > 0);
        QCOMPARE(tempo.inizi, 1);
        QCOMPARE(tempo.fini, 1);

        // The device is opened afresh for every sound: a second play lasts as long.
        const qint64 ancora = suona_e_misura(audio, nome);
        QVERIFY2(ancora >= 320 && ancora < 1400, qPrintable(QStringLiteral("the second play took %1 ms").arg(ancora)));
    }

    // A sound requested while another plays (a handler run from inside the
    // wait) neither cuts the other short nor is dropped: it plays after it,
    // and both waits end once both sounds have been heard.
    void suono_chiesto_durante_un_altro_suona_dopo()
    {
        CartellaSuoni suoni;
        const QString lungo = suoni.scrivi(QStringLiteral("lungo.wav"), tono_wav(0.5));
        const QString breve = suoni.scrivi(QStringLiteral("breve.wav"), tono_wav(0.3));

        struct TempoConAnnidato : TempoDelSuono {
            AudioSdl *audio = nullptr;
            QString annidato;
            QElapsedTimer orologio;
            QList<QPair<QString, qint64>> tappe;
            int livello = 0;
            void inizio() override { tappe.append({QStringLiteral("inizio %1").arg(++livello), orologio.elapsed()}); }
            void durante() override
            {
                if (annidato.isEmpty())
                    return;
                const QString nome = std::exchange(annidato, QString());
                audio->apri(nome);
                audio->riproduci();
                audio->chiudi();
            }
            void fine() override { tappe.append({QStringLiteral("fine %1").arg(livello--), orologio.elapsed()}); }
        } tempo;
        AudioSdl audio(suoni.cartella(), &tempo);
        tempo.audio = &audio;
        suona_e_misura(audio, breve); // SDL's audio starts once, as in the game
        tempo.tappe.clear();

        tempo.annidato = breve;
        tempo.orologio.start();
        const qint64 ms = suona_e_misura(audio, lungo);

        QStringList ordine;
        for (const auto &[tappa, quando] : std::as_const(tempo.tappe))
            ordine << tappa;
        QCOMPARE(ordine, QStringList({"inizio 1", "inizio 2", "fine 2", "fine 1"}));
        const qint64 inizioBreve = tempo.tappe.at(1).second;
        QVERIFY2(inizioBreve >= 450,
                 qPrintable(QStringLiteral("the second sound began %1 ms into a 0.5 s one").arg(inizioBreve)));
        QVERIFY2(ms >= 720 && ms < 2600, qPrintable(QStringLiteral("0.5 s and 0.3 s took %1 ms").arg(ms)));
    }

    // Every button begins with a click: its whole play, the closing of the
    // device included, holds the windows hardly longer than the click lasts.
    void click_breve_anche_chiudendo()
    {
        CartellaSuoni suoni;
        const QString nome = suoni.scrivi(QStringLiteral("click.wav"), tono_wav(0.06));
        AudioSdl audio(suoni.cartella());
        suona_e_misura(audio, nome); // SDL's audio starts once, as in the game
        for (int volta = 0; volta < 3; ++volta) {
            const qint64 ms = suona_e_misura(audio, nome);
            QVERIFY2(ms >= 48 && ms < 300, qPrintable(QStringLiteral("a 0.06 s click held %1 ms").arg(ms)));
        }
    }

    // A file that cannot be played gives silence at once: no message, no
    // wait, and the next sound plays as usual.
    void file_non_riproducibile_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<bool>("esiste");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QByteArray spazzatura;
        for (int i = 0; i < 4096; ++i)
            spazzatura.append(char((i * 7919 + 13) % 251));
        QTest::newRow("garbage bytes") << spazzatura << true;
        QTest::newRow("header cut short") << tono_wav(0.4).left(30) << true;
    }
    void file_non_riproducibile()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, esiste);
        CartellaSuoni suoni;
        const QString buono = suoni.scrivi(QStringLiteral("tono.wav"), tono_wav(0.2));
        const QString cattivo = esiste ? suoni.scrivi(QStringLiteral("cattivo.wav"), contenuto)
                                       : QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\non_esiste.wav");
        AudioSdl audio(suoni.cartella());
        // SDL's audio starts once, before the bad file, as in the game.
        suona_e_misura(audio, buono);

        messaggiQt = 0;
        const QtMessageHandler prima = qInstallMessageHandler(contaMessaggi);
        const qint64 ms = suona_e_misura(audio, cattivo);
        qInstallMessageHandler(prima);
        QVERIFY2(ms < 50, qPrintable(QStringLiteral("took %1 ms").arg(ms)));
        QCOMPARE(messaggiQt, 0);

        const qint64 dopo = suona_e_misura(audio, buono);
        QVERIFY2(dopo >= 160 && dopo < 1200, qPrintable(QStringLiteral("the next sound took %1 ms").arg(dopo)));
    }

    // A missing file is silent at once even when nothing was played before.
    void file_mancante_come_primo_suono()
    {
        CartellaSuoni suoni;
        AudioSdl audio(suoni.cartella());
        const qint64 ms = suona_e_misura(audio, QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\non_esiste.wav"));
        QVERIFY2(ms < 50, qPrintable(QStringLiteral("took %1 ms").arg(ms)));
    }

    // After a sound has played, Ctrl+C and SIGTERM still end the program the
    // ordinary way: SDL has not put handlers of its own on them.
    void segnali_lasciati_al_programma()
    {
        CartellaSuoni suoni;
        const QString nome = suoni.scrivi(QStringLiteral("tono.wav"), tono_wav(0.1));
        const pid_t figlio = fork();
        QVERIFY(figlio >= 0);
        if (figlio == 0) {
            // The child reports through its way of ending only. It starts
            // from the default handling, without the test library's handlers.
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            AudioSdl audio(suoni.cartella());
            audio.apri(nome);
            audio.riproduci();
            struct sigaction azione {};
            for (const int segnale : {SIGINT, SIGTERM}) {
                if (sigaction(segnale, nullptr, &azione) != 0 || azione.sa_handler != SIG_DFL)
                    _exit(3);
            }
            raise(SIGTERM);
            _exit(4); // SIGTERM was caught and ignored
        }
        int stato = 0;
        QCOMPARE(waitpid(figlio, &stato, 0), figlio);
        QVERIFY2(!WIFEXITED(stato),
                 qPrintable(QStringLiteral("the child went on and exited with %1 (3: a handler was installed, "
                                           "4: SIGTERM did not end it)")
                                .arg(WEXITSTATUS(stato))));
        QVERIFY(WIFSIGNALED(stato));
        QCOMPARE(WTERMSIG(stato), SIGTERM);
    }
};

QTEST_GUILESS_MAIN(TestAudioSdl)
#include "test_audio_sdl.moc"
