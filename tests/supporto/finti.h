#pragma once
// Scripted stand-ins for the machine, for tests: a sound device that records
// every file played, message boxes and file dialogs that take their answers
// from a script and record every title and text, a random source fed with
// chosen values, and a program end that only records that it was asked for.

#include "platform/piattaforma.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class AudioRegistratore : public piattaforma::DispositivoAudio {
public:
    void apri(const QString &nomeFile) override;
    void riproduci() override;
    void chiudi() override;

    // Every file played, in order, as named to the multimedia control.
    QStringList suonati;
    // Runs as each sound plays, to look at what the player sees meanwhile.
    std::function<void(const QString &)> allaRiproduzione;
    // Every command the control sent, in order ("Open x", "Play", "Close").
    QStringList comandi;
    // The last part of each name ("click.wav"), for shorter expectations.
    QStringList nomiSuonati() const;
    void azzera()
    {
        suonati.clear();
        comandi.clear();
    }

private:
    QString m_aperto;
};

struct MessaggioMostrato {
    QString testo;
    QString titolo;
    piattaforma::Pulsanti pulsanti;
};

struct DialogoFileMostrato {
    piattaforma::TipoDialogoFile tipo;
    QString filtro;
    QString nomeFile;
};

class DialoghiScriptati : public piattaforma::Dialoghi {
public:
    piattaforma::Risposta messaggio(const QString &testo, piattaforma::Pulsanti pulsanti,
                                    const QString &titolo) override;
    std::optional<QString> scegliFile(piattaforma::TipoDialogoFile tipo, const QString &filtro,
                                      const QString &nomeFile) override;

    // Answers to the Yes/No boxes, in order; an OK box needs none.
    // A Yes/No box with no scripted answer fails the test.
    std::deque<piattaforma::Risposta> risposte;
    // Answers to the file dialogs, in order: a path, or nothing for a cancel.
    // A dialog with no scripted answer fails the test.
    std::deque<std::optional<QString>> sceltePercorso;

    QList<MessaggioMostrato> messaggi;
    QList<DialogoFileMostrato> dialoghiFile;
    // Runs while each box is up (a box waits for the player's answer), to
    // act or look meanwhile.
    std::function<void(const MessaggioMostrato &)> allaComparsa;
    void azzera();
};

class CasualeFinto : public piattaforma::SorgenteCasuale {
public:
    void semina() override { ++semine; }
    // The next fed value; fails the test when none is left.
    float prossimo() override;

    std::deque<float> valori;
    int semine = 0;
    // Feeds the values that draw exactly these numbers (1..90), in order.
    void fornisciNumeri(const QList<int> &numeri);
};

class FineRegistrata : public piattaforma::FineProgramma {
public:
    void termina() override { ++chiamate; }
    int chiamate = 0;
};

// All four, ready to hand to a window.
struct PiattaformaFinta {
    AudioRegistratore audio;
    DialoghiScriptati dialoghi;
    CasualeFinto caso;
    FineRegistrata fine;
    piattaforma::Piattaforma piattaforma() { return {audio, dialoghi, caso, fine}; }
};
