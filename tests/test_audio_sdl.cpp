// The real sound device: SDL2 plays a WAV to its end before returning, fails
// silently and at once on a file it cannot play, and leaves the process's
// signal handling alone. Run on SDL's silent "dummy" driver, which consumes
// sound at the real rate. How long a play lasts is never held against a
// fixed limit, which a busy machine can cross: it is held against the same
// sound played, in the same run and in turn with it, on a device the test
// opens itself (suona_riferimento).

#include "platform/qt/attesa_suono.h"
#include "platform/qt/audio_sdl.h"

#include <SDL.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The sounds' rate. A device buffer is a number of samples: at a low rate
// it holds the sound longer, and a device that waits for it shows it more.
constexpr int frequenzaProve = 8000;

// A tone of the given length as a 16-bit mono PCM WAV file.
QByteArray tono_wav(double secondi, int frequenza = frequenzaProve)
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

    // The file that the game's name `nome` stands for.
    QString file(const QString &nome) const
    {
        return dir.path() + QStringLiteral("/Lotto/") + nome.section(QLatin1Char('\\'), -1);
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
    void azzera() { inizi = attese = fini = 0; }
};

// The same file played on a device the test opens itself through SDL: a
// buffer of 512 samples (64 ms at the tests' rate), the sound queued, waited
// for until it has gone to the device and for its own length, the device
// closed. How long a whole play lasts on this machine at this moment when
// nothing holds it back but a small buffer.
qint64 suona_riferimento(const QString &file)
{
    QElapsedTimer orologio;
    orologio.start();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        qFatal("SDL's audio does not start: %s", SDL_GetError());
    SDL_AudioSpec formato;
    std::uint8_t *dati = nullptr;
    std::uint32_t lunghezza = 0;
    if (SDL_LoadWAV(QFile::encodeName(file).constData(), &formato, &dati, &lunghezza) == nullptr)
        qFatal("the test's own device cannot read %s: %s", qPrintable(file), SDL_GetError());
    formato.callback = nullptr;
    formato.samples = 512;
    const SDL_AudioDeviceID dispositivo = SDL_OpenAudioDevice(nullptr, 0, &formato, nullptr, 0);
    if (dispositivo == 0 || SDL_QueueAudio(dispositivo, dati, lunghezza) != 0)
        qFatal("the test's own device does not open: %s", SDL_GetError());
    const int byteAlSecondo = formato.freq * formato.channels * int(SDL_AUDIO_BITSIZE(formato.format) / 8);
    const qint64 durataMs = qint64(lunghezza) * 1000 / byteAlSecondo;
    QElapsedTimer suono;
    SDL_PauseAudioDevice(dispositivo, 0);
    suono.start();
    while (SDL_GetQueuedAudioSize(dispositivo) > 0 || suono.elapsed() < durataMs) {
        if (suono.elapsed() > durataMs + 60000)
            qFatal("the test's own device did not play %s in a minute", qPrintable(file));
        SDL_Delay(1);
    }
    SDL_CloseAudioDevice(dispositivo);
    SDL_FreeWAV(dati);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return orologio.elapsed();
}

// How much longer than the test's own play the device's may last: a fraction
// of what the faults it catches add (a device buffer of 4096 samples, which
// closing the device waits for, holds half a second at the tests' rate; a
// wait that runs on after the sound adds as much or more), and far more than
// the best of a few plays of one sound differ when the machine is busy.
constexpr qint64 scartoMs = 250;

// The best of `volte` plays through the device under test (`gioca`, its
// length in ms) and of as many through the test's own (`file` one after the
// other), taken in turn: the machine's load reaches both sides alike, and
// the best of each leaves out the plays that load slowed down.
struct Confronto {
    qint64 dispositivo = -1;
    qint64 riferimento = -1;

    bool regge() const { return dispositivo <= riferimento + scartoMs; }
    QString descrizione() const
    {
        return QStringLiteral("best play %1 ms through the device, %2 ms through the test's own")
            .arg(dispositivo)
            .arg(riferimento);
    }
};
Confronto confronta(const std::function<qint64()> &gioca, const QStringList &file, int volte = 3)
{
    Confronto c;
    for (int volta = 0; volta < volte; ++volta) {
        const qint64 d = gioca();
        qint64 r = 0;
        for (const QString &f : file)
            r += suona_riferimento(f);
        c.dispositivo = volta == 0 ? d : qMin(c.dispositivo, d);
        c.riferimento = volta == 0 ? r : qMin(c.riferimento, r);
    }
    return c;
}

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
        QVERIFY2(ms >= 320, qPrintable(QStringLiteral("a 0.4 s sound took %1 ms").arg(ms)));
        QVERIFY(tempo.attese > 0);
        QCOMPARE(tempo.inizi, 1);
        QCOMPARE(tempo.fini, 1);

        // The device is opened afresh for every sound: every later play lasts
        // as long, and hardly longer than the same sound played plainly.
        const Confronto c = confronta([&] { return suona_e_misura(audio, nome); }, {suoni.file(nome)});
        QVERIFY2(c.dispositivo >= 320, qPrintable(c.descrizione()));
        QVERIFY2(c.regge(), qPrintable(c.descrizione()));
        QCOMPARE(tempo.inizi, 4);
        QCOMPARE(tempo.fini, 4);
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

        QStringList ordini;
        QList<qint64> inizi;
        const Confronto c = confronta(
            [&] {
                tempo.tappe.clear();
                tempo.annidato = breve;
                tempo.orologio.start();
                const qint64 ms = suona_e_misura(audio, lungo);
                QStringList ordine;
                for (const auto &[tappa, quando] : std::as_const(tempo.tappe))
                    ordine << tappa;
                ordini << ordine.join(QLatin1Char(','));
                inizi << (tempo.tappe.size() > 1 ? tempo.tappe.at(1).second : -1);
                return ms;
            },
            {suoni.file(lungo), suoni.file(breve)});

        for (int volta = 0; volta < ordini.size(); ++volta) {
            QCOMPARE(ordini.at(volta), QStringLiteral("inizio 1,inizio 2,fine 2,fine 1"));
            QVERIFY2(inizi.at(volta) >= 450,
                     qPrintable(QStringLiteral("the second sound began %1 ms into a 0.5 s one").arg(inizi.at(volta))));
        }
        QVERIFY2(c.dispositivo >= 720, qPrintable(QStringLiteral("0.5 s and 0.3 s: ") + c.descrizione()));
        QVERIFY2(c.regge(), qPrintable(QStringLiteral("0.5 s and 0.3 s: ") + c.descrizione()));
    }

    // Every button begins with a click: its whole play, the closing of the
    // device included, holds the windows hardly longer than the click lasts,
    // as long as the same click played plainly on a small buffer.
    void click_breve_anche_chiudendo()
    {
        CartellaSuoni suoni;
        const QString nome = suoni.scrivi(QStringLiteral("click.wav"), tono_wav(0.06));
        AudioSdl audio(suoni.cartella());
        suona_e_misura(audio, nome); // SDL's audio starts once, as in the game
        const Confronto c = confronta([&] { return suona_e_misura(audio, nome); }, {suoni.file(nome)}, 5);
        QVERIFY2(c.dispositivo >= 48, qPrintable(QStringLiteral("a 0.06 s click: ") + c.descrizione()));
        QVERIFY2(c.regge(), qPrintable(QStringLiteral("a 0.06 s click: ") + c.descrizione()));
    }

    // A file that cannot be played gives silence at once: no message, no
    // wait (the device reports no sound), and the next sound plays as usual.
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
        TempoContato tempo;
        AudioSdl audio(suoni.cartella(), &tempo);
        // SDL's audio starts once, before the bad file, as in the game.
        suona_e_misura(audio, buono);

        tempo.azzera();
        messaggiQt = 0;
        const QtMessageHandler prima = qInstallMessageHandler(contaMessaggi);
        suona_e_misura(audio, cattivo);
        qInstallMessageHandler(prima);
        QCOMPARE(tempo.inizi, 0);
        QCOMPARE(tempo.attese, 0);
        QCOMPARE(tempo.fini, 0);
        QCOMPARE(messaggiQt, 0);

        // The first play after it is the first of those compared.
        const Confronto c = confronta([&] { return suona_e_misura(audio, buono); }, {suoni.file(buono)});
        QCOMPARE(tempo.inizi, 3);
        QCOMPARE(tempo.fini, 3);
        QVERIFY(tempo.attese > 0);
        QVERIFY2(c.dispositivo >= 160, qPrintable(QStringLiteral("the next sound: ") + c.descrizione()));
        QVERIFY2(c.regge(), qPrintable(QStringLiteral("the next sound: ") + c.descrizione()));
    }

    // A missing file is silent at once even when nothing was played before.
    void file_mancante_come_primo_suono()
    {
        CartellaSuoni suoni;
        TempoContato tempo;
        AudioSdl audio(suoni.cartella(), &tempo);
        suona_e_misura(audio, QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\non_esiste.wav"));
        QCOMPARE(tempo.inizi, 0);
        QCOMPARE(tempo.attese, 0);
        QCOMPARE(tempo.fini, 0);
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
