/*
 * Stands in for the machine's sound device, dialogs and random source, and records what the game
 * asked of them. Boxes and file dialogs are answered from queues, front first. The random source
 * hands out fed values in order. An empty queue where an answer is needed fails the test and gives
 * a neutral reply.
 */
#include "finti.h"

#include <QTest>

// The name stays open until chiudi, so every Play in between records it again.
void AudioRegistratore::apri(const QString &nomeFile)
{
    comandi.append(QStringLiteral("Open ") + nomeFile);
    m_aperto = nomeFile;
}

void AudioRegistratore::riproduci()
{
    comandi.append(QStringLiteral("Play"));
    // A Play with nothing open is logged as a command but adds no sound.
    if (m_aperto.isEmpty())
        return;
    suonati.append(m_aperto);
    if (allaRiproduzione)
        allaRiproduzione(m_aperto);
}

void AudioRegistratore::chiudi()
{
    comandi.append(QStringLiteral("Close"));
    m_aperto.clear();
}

QStringList AudioRegistratore::nomiSuonati() const
{
    QStringList nomi;
    for (const QString &percorso : suonati)
        nomi.append(percorso.section(QLatin1Char('\\'), -1));
    return nomi;
}

piattaforma::Risposta DialoghiScriptati::messaggio(const QString &testo, piattaforma::Pulsanti pulsanti,
                                                   const QString &titolo)
{
    // The box is recorded, and allaComparsa runs, before the answer is chosen, so the callback
    // sees OK boxes too.
    messaggi.append({testo, titolo, pulsanti});
    if (allaComparsa)
        allaComparsa(messaggi.constLast());
    // An OK box takes no scripted answer from the queue.
    if (pulsanti == piattaforma::Pulsanti::Ok)
        return piattaforma::Risposta::Ok;
    if (risposte.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted question: ") + testo), __FILE__, __LINE__);
        return piattaforma::Risposta::No;
    }
    const piattaforma::Risposta r = risposte.front();
    risposte.pop_front();
    return r;
}

std::optional<QString> DialoghiScriptati::scegliFile(piattaforma::TipoDialogoFile tipo, const QString &filtro,
                                                     const QString &nomeFile)
{
    // The dialog is recorded even when no answer is scripted for it.
    dialoghiFile.append({tipo, filtro, nomeFile});
    if (sceltePercorso.empty()) {
        QTest::qFail("unscripted file dialog", __FILE__, __LINE__);
        // No path comes back, the same reply a cancelled dialog gives.
        return std::nullopt;
    }
    // Copied, not moved: GCC 12 takes the moved std::optional<QString> for
    // maybe uninitialized (-Wmaybe-uninitialized), a false alarm.
    const std::optional<QString> scelta = sceltePercorso.front();
    sceltePercorso.pop_front();
    return scelta; // NOLINT(performance-no-automatic-move): see above
}

void DialoghiScriptati::azzera()
{
    // Scripted answers and callbacks are kept; only the records are cleared.
    messaggi.clear();
    dialoghiFile.clear();
}

float CasualeFinto::prossimo()
{
    if (valori.empty()) {
        QTest::qFail("the draw asked for more random values than were fed", __FILE__, __LINE__);
        return 0.0f;
    }
    const float v = valori.front();
    valori.pop_front();
    return v;
}

void CasualeFinto::fornisciNumeri(const QList<int> &numeri)
{
    // floor(u * 90 + 1) == n for u in the middle of [(n-1)/90, n/90).
    for (const int n : numeri)
        valori.push_back((float(n) - 0.5f) / 90.0f);
}
