// A whole game from an empty folder, through the real windows: a new set,
// three tickets composed and saved, each viewed from both lists, one changed
// twice through "Modifica", the tickets moved into play and played until a
// win. After every save the records on disk are read back byte by byte; after
// every step the credit is checked.

#include "shared/modulo.h"
#include "supporto/banco.h"
#include "supporto/editor.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"
#include "supporto/record126.h"
#include "tickets/form_guarda.h"
#include "tickets/form_schede.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using vista_editor::agisci;

namespace {

// A record as the test expects it on disk.
struct Atteso {
    QByteArray titolo;
    QList<int> ruote;                      // the checked wheels, 10 for "TUTTE"
    QList<int> numeri;                     // slots 0..9
    QList<std::pair<int, qint64>> giocate; // bet, stake in ten-thousandths
};

void verificaRecord(const QByteArray &file, int n, const Atteso &a)
{
    const Record126 r = record126(file, n);
    QCOMPARE(r.titolo, a.titolo.leftJustified(20, ' '));
    QList<std::int16_t> ruote(12, 0);
    for (const int w : a.ruote)
        ruote[w] = 1;
    QCOMPARE(r.ruote, ruote);
    QList<std::int16_t> numeri(11, 0);
    for (int i = 0; i < a.numeri.size(); ++i)
        numeri[i] = std::int16_t(a.numeri[i]);
    QCOMPARE(r.numeri, numeri);
    QList<std::int16_t> giocata(6, 0);
    QList<std::int64_t> puntata(6, 0);
    for (const auto &[k, d] : a.giocate) {
        giocata[k] = 1;
        puntata[k] = d;
    }
    QCOMPARE(r.giocata, giocata);
    QCOMPARE(r.puntata, puntata);
}

// The fifty numbers of a draw, wheel by wheel: the given ones first, then
// numbers from 90 down that no ticket here plays.
QList<int> estrazione(const QMap<int, QList<int>> &righe)
{
    QList<int> numeri;
    for (int w = 0; w < 10; ++w) {
        QList<int> riga = righe.value(w);
        for (int n = 90; riga.size() < 5; --n)
            if (!riga.contains(n))
                riga.append(n);
        numeri += riga;
    }
    return numeri;
}

} // namespace

class TestPartita : public QObject {
    Q_OBJECT

    Banco *m_b = nullptr;

    void credito(const QString &atteso)
    {
        QCOMPARE(m_b->form.lbl_punti->text(), atteso);
        QCOMPARE(m_b->form.windowTitle(), PREFISSO_CAPTION + atteso);
        QCOMPARE(m_b->form.lbl_situazione->text().toDouble(), atteso.toDouble() - 10000);
    }

    void componi(const QStringList &azioni)
    {
        m_b->compila();
        QVERIFY(m_b->editor().isVisible());
        for (const QString &a : azioni)
            agisci(m_b->editor(), a);
    }

    void salva()
    {
        m_b->azzera();
        agisci(m_b->editor(), QStringLiteral("V"));
        QCOMPARE(m_b->suonati(), QStringList({"click.wav", "lotto_schedina_salvata.wav"}));
        QVERIFY(!m_b->editor().isVisible());
    }

private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    void una_partita_intera()
    {
        Banco b;
        m_b = &b;
        const QString file = b.percorso(QStringLiteral("partita.slott"));
        QVERIFY(QDir(b.cartella.path()).entryList(QDir::Files).isEmpty());

        // A new set: an empty file.
        b.crea(file);
        QCOMPARE(contenutoFile(file), QByteArray());
        QCOMPARE(b.form.lbl_filelottoschede->text(), QStringLiteral("File caricato : ") + file);

        // Three tickets: on every wheel; with a stake of 12.5 (pasted, as the
        // stake boxes take digits only); one whose title differs only in case.
        const Atteso tutte{"Tutte le ruote", {10}, {7, 21}, {{0, 100000}}};
        componi({"T:Tutte le ruote", "N0:7", "N1:21", "R10", "B0", "P0:10"});
        salva();
        verificaRecord(contenutoFile(file), 1, tutte);

        const Atteso mezza{"Mezza", {0}, {3, 14, 15}, {{0, 125000}, {2, 50000}}};
        componi({"T:Mezza", "N0:3", "N1:14", "N2:15", "R0", "B0", "B2", "P2:5"});
        b.editor().txt_puntata[0]->setText(QStringLiteral("12.5"));
        salva();
        verificaRecord(contenutoFile(file), 2, mezza);

        const Atteso maiuscola{"MEZZA", {5}, {40}, {{0, 20000}}};
        componi({"T:MEZZA", "N0:40", "R5", "B0", "P0:2"});
        salva();
        QByteArray dati = contenutoFile(file);
        QCOMPARE(dati.size(), 3 * 126);
        verificaRecord(dati, 1, tutte);
        verificaRecord(dati, 2, mezza);
        verificaRecord(dati, 3, maiuscola);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), titoli20({"Tutte le ruote", "Mezza", "MEZZA"}));
        credito(QStringLiteral("10000"));

        // Viewed from the existing list, then from the list in play.
        Banco::doppioClic(b.form.lst_esistenti, 1);
        QCOMPARE(b.guarda().titolo(), titolo20("Mezza"));
        QCOMPARE(b.guarda().txt_puntata1[0]->text(), QStringLiteral("12.5"));
        QVERIFY(b.guarda().cmd_modifica->isVisible());
        b.form.lst_esistenti->clearSelection();
        b.form.lst_esistenti->item(2)->setSelected(true);
        Banco::clicca(b.form.cmd_destra);
        credito(QStringLiteral("9998"));
        Banco::doppioClic(b.form.lst_dagioca, 0);
        QCOMPARE(b.guarda().titolo(), titolo20("MEZZA"));
        QCOMPARE(b.guarda().txt_num1[0]->text(), QStringLiteral("40"));
        QVERIFY(!b.guarda().cmd_modifica->isVisible());
        Banco::clicca(b.form.cmd_all_sinistra);
        credito(QStringLiteral("10000"));
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), titoli20({"Tutte le ruote", "Mezza", "MEZZA"}));

        // Changed through "Modifica": a third number under the same title,
        // then a new title; each time written over record 1, in place.
        Banco::doppioClic(b.form.lst_esistenti, 0);
        Banco::cliccaNellaFinestra(b.guarda().cmd_modifica);
        QCOMPARE(modulo.scheda_in_modifica, 1);
        agisci(b.editor(), QStringLiteral("N1:<END>"));
        agisci(b.editor(), QStringLiteral("N2:33"));
        salva();
        const Atteso tre{"Tutte le ruote", {10}, {7, 21, 33}, {{0, 100000}}};
        dati = contenutoFile(file);
        QCOMPARE(dati.size(), 3 * 126);
        verificaRecord(dati, 1, tre);
        verificaRecord(dati, 2, mezza);
        verificaRecord(dati, 3, maiuscola);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), titoli20({"Mezza", "MEZZA", "Tutte le ruote"}));

        Banco::doppioClic(b.form.lst_esistenti, 2);
        Banco::cliccaNellaFinestra(b.guarda().cmd_modifica);
        b.editor().txt_titolo->clear();
        agisci(b.editor(), QStringLiteral("T:Ruote"));
        salva();
        const Atteso ruote{"Ruote", {10}, {7, 21, 33}, {{0, 100000}}};
        dati = contenutoFile(file);
        QCOMPARE(dati.size(), 3 * 126);
        verificaRecord(dati, 1, ruote);
        verificaRecord(dati, 2, mezza);
        verificaRecord(dati, 3, maiuscola);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), titoli20({"Mezza", "MEZZA", "Ruote"}));
        QCOMPARE(modulo.scheda_in_modifica, 0);

        // Into play: 17.5 + 2 + 10 = 29.5. A turn with no hit.
        Banco::clicca(b.form.cmd_all_destra);
        credito(QStringLiteral("9970.5"));
        QCOMPARE(b.form.lbl_somma->text(), QStringLiteral("29.5"));
        b.finta.caso.fornisciNumeri(estrazione({}));
        b.azzera();
        Banco::clicca(b.form.cmd_gioca);
        QCOMPARE(b.suonati(), QStringList{"click.wav"});
        QCOMPARE(b.form.lbl_vincita->text(), QStringLiteral("0"));
        credito(QStringLiteral("9970.5"));
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), titoli20({"Mezza", "MEZZA", "Ruote"}));

        // Again, until a win: "Mezza" hits 3, 14 and 15 on Bari (Estratto
        // 12.5 x 3.7 x 3 = 138.75, Terno 5 x 4250 = 21250), "Ruote" hits 7
        // on Venezia (10 x 3.7 / 10 x 3 = 11.1).
        Banco::clicca(b.form.cmd_all_destra);
        credito(QStringLiteral("9941"));
        b.finta.caso.fornisciNumeri(estrazione({{0, {3, 14, 15}}, {9, {7}}}));
        b.azzera();
        Banco::clicca(b.form.cmd_gioca);
        QCOMPARE(b.suonati(),
                 QStringList({"click.wav", "estratto_bari.wav", "terno_bari.wav", "estratto_venezia.wav"}));
        QCOMPARE(b.form.lbl_vincita->text(), QStringLiteral("21399"));
        credito(QStringLiteral("31340"));
        QCOMPARE(b.form.lst_dagioca->count(), 0);

        // The set on disk is what the saves left.
        dati = contenutoFile(file);
        verificaRecord(dati, 1, ruote);
        verificaRecord(dati, 2, mezza);
        verificaRecord(dati, 3, maiuscola);
    }
};

LOTTO_TEST_MAIN(TestPartita)
#include "test_partita.moc"
