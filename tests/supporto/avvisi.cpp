/*
 * Maps each notice's short name to the sound file of each voice and to the title and text of its
 * box, in a table built once on first use. in_voce picks an entry by voice, and verifica checks a
 * Banco's records against it. A voiced notice is looked for among the played sounds, after the
 * given leading ones. A muted notice is looked for among the boxes shown. In both cases the other
 * record must stay empty. An unknown name fails the running test instead of throwing.
 */
#include "avvisi.h"

#include <QMap>
#include <QTest>

namespace avvisi {

namespace {

// normale is the file of the Normale voice and spiritoso that of the Spiritosa voice; titolo and
// testo make up the box the Muta voice shows.
struct Avviso {
    const char *normale;
    const char *spiritoso;
    const char *titolo;
    const char *testo;
};

const QMap<QString, Avviso> &tabella()
{
    // A function-local static is built once, on the first call, and every later lookup shares it;
    // the entries point at string literals, which live for the whole run.
    static const QMap<QString, Avviso> t = {
        {"titolo", {"lotto_titolo_schedina.wav", "titolo_nn_ce.wav", "Errore", "Non hai dato un titolo alla schedina"}},
        {"esiste",
         {"lotto_titolo_esistente.wav", "titolo_esiste.wav", "Errore",
          "Il titolo della scheda è già esistente, cambialo."}},
        {"numero", {"lotto_nessun_numero.wav", "aoo_il numero.wav", "Errore", "Non hai gocato nessun numero"}},
        {"zero",
         {"lotto_num_tra_1_e_90.wav", "1_90.wav", "Errore", "Hai introdotto un numero non compreso tra 1 e 90"}},
        {"ruota", {"lotto_selezionare_almeno_1_ruota.wav", "1ruota.wav", "Errore", "Non hai giocato nessuna ruota"}},
        {"giocata",
         {"lotto_devi_fare_almeno_1_giocata.wav", "1giocata.wav", "Errore", "Almeno una giocata la devi fare"}},
        {"puntata",
         {"lotto_si_giocata_no_puntata.wav", "giocata_si puntata_no.wav", "Errore",
          "Hai scelto una giocata ma non hai puntato"}},
        {"troppo",
         {"lotto_puntata_troppo_alta.wav", "puntata_esagerata.wav", "Errore",
          "Hai puntato troppo: la puntata più alta è 922337203685477.5807"}},
        {"nessun file", {"lott_almeno_un_file.wav", "manca_schede.wav", "Errore", "Non hai caricato nessun file"}},
        {"salvata", {"lotto_schedina_salvata.wav", "scheda_salva.wav", "Avviso", "Schedina salvata "}},
        {"cifre", {"lotto_cifre.wav", "solo_cifre.wav", "Errore", "Puoi solo introdurre cifre"}},
        {"1-90", {"lotto_num_tra_1_e_90.wav", "1_90.wav", "Errore", "Introduci un valore compreso tra 1 e 90"}},
        {"ripete", {"lotto_num_esiste.wav", "numero_esist.wav", "Errore", "Numero già introdotto"}},
        {"nessun numero",
         {"lotto_nessun_numero.wav", "aoo_il numero.wav", "Errore", "Prima di giocare introduci un numero"}},
        {"modifica", {"lotto_clicca_modifica.wav", "modifica.wav", "Avviso", "Clicca su modifica per modificare"}},
    };
    return t;
}

} // namespace

QString in_voce(const QString &nome, Voce voce)
{
    // qFail only records the failure, so the caller carries on with an empty entry, which then
    // cannot match anything recorded.
    if (!tabella().contains(nome)) {
        QTest::qFail(qPrintable(QStringLiteral("unknown notice ") + nome), __FILE__, __LINE__);
        return {};
    }
    const Avviso &a = tabella()[nome];
    // Muta leaves the switch and yields the box as "title: text", e.g. "cifre" gives "Errore: Puoi
    // solo introdurre cifre", the same form Banco::mostrati builds.
    switch (voce) {
    case Voce::Normale: return QString::fromUtf8(a.normale);
    case Voce::Spiritosa: return QString::fromUtf8(a.spiritoso);
    case Voce::Muta: break;
    }
    return QString::fromUtf8(a.titolo) + QStringLiteral(": ") + QString::fromUtf8(a.testo);
}

// Keeps the order and the count of nomi, so it can be compared entry by entry with what was
// recorded.
QStringList in_voce(const QStringList &nomi, Voce voce)
{
    QStringList r;
    for (const QString &n : nomi)
        r.append(in_voce(n, voce));
    return r;
}

// On a mismatch the test macros return from this helper only, not from the test function that
// called it.
void verifica(const Banco &b, Voce voce, const QStringList &prima, const QStringList &nomi)
{
    if (voce == Voce::Muta) {
        // Muted, `prima` takes no part: the boxes must equal the notices exactly, and no sound at
        // all may have played.
        QCOMPARE(b.mostrati(), in_voce(nomi, voce));
        QVERIFY(b.suonati().isEmpty());
    } else {
        // E.g. prima {"click.wav"} with nomi {"cifre"} in Normale expects exactly {"click.wav",
        // "lotto_cifre.wav"} and no box shown.
        QCOMPARE(b.suonati(), prima + in_voce(nomi, voce));
        QVERIFY(b.mostrati().isEmpty());
    }
}

} // namespace avvisi
