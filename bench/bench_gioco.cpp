// Speed of the money and the play turn: ">>" over a long list of titles, and
// one play turn with every ticket of a large set in play.

#include "game/form_gioco.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

class AudioMuto : public piattaforma::DispositivoAudio {
public:
    void apri(const QString &) override {}
    void riproduci() override {}
    void chiudi() override {}
};

class DialoghiMuti : public piattaforma::Dialoghi {
public:
    piattaforma::Risposta messaggio(const QString &, piattaforma::Pulsanti, const QString &) override
    {
        return piattaforma::Risposta::Ok;
    }
    std::optional<QString> scegliFile(piattaforma::TipoDialogoFile, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};

// Always the same draw: numbers 1 to 50, ten wheels of five.
class CasualeFisso : public piattaforma::SorgenteCasuale {
public:
    void semina() override { m_prossimo = 0; }
    float prossimo() override
    {
        const int numero = m_prossimo++ % 50 + 1;
        return (float(numero) - 0.5f) / 90.0f;
    }

private:
    int m_prossimo = 0;
};

class FineMuta : public piattaforma::FineProgramma {
public:
    void termina() override {}
};

void assicura_applicazione()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "bench_lotto";
    static char *argv[] = {nome, nullptr};
    static QApplication applicazione(argc, argv);
}

// The main window over a set of `quante` tickets, each with one number on
// Bari and the Estratto at 1 point: with the fixed draw (1 to 5 on Bari) one
// ticket in eighteen wins and announces it.
struct Banco {
    AudioMuto audio;
    DialoghiMuti dialoghi;
    CasualeFisso caso;
    FineMuta fine;
    QTemporaryDir cartella;
    std::unique_ptr<Form_gioco> form;
    QStringList titoli;

    explicit Banco(int quante)
    {
        assicura_applicazione();
        form = std::make_unique<Form_gioco>(piattaforma::Piattaforma{audio, dialoghi, caso, fine});
        form->show();

        const QString percorso = cartella.filePath(QStringLiteral("banco.slott"));
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(percorso));
        for (int i = 0; i < quante; ++i) {
            tipo_scheda s;
            s.titolo = file_schede::titolo_memorizzato(QStringLiteral("Scheda %1").arg(i, 5, 10, QLatin1Char('0')));
            s.numeri[0] = std::int16_t(i % 90 + 1);
            s.ruote[0] = 1;
            s.giocata[0] = 1;
            s.puntata[0] = Importo::daIntero(1);
            file.write(file_schede::codifica(s));
            titoli.append(s.titolo);
        }
        file.close();
        // Setting the open set directly stands in for the file dialog.
        modulo.file_schede = percorso;
    }

    void preparaListe(const QStringList &esistenti, const QStringList &inGioco)
    {
        form->lst_esistenti->clear();
        form->lst_dagioca->clear();
        form->lst_esistenti->addItems(esistenti);
        form->lst_dagioca->addItems(inGioco);
        modulo.punti = Importo::daIntero(10000);
        modulo.situazione = 0;
    }
};

void BM_sposta_tutti_in_gioco(benchmark::State &state)
{
    Banco banco(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        banco.preparaListe(banco.titoli, {});
        state.ResumeTiming();
        banco.form->cmd_all_destra_Click();
    }
    if (banco.form->lst_dagioca->count() != banco.titoli.size())
        state.SkipWithError("the titles did not move");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_sposta_tutti_in_gioco)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Titles in play in the order of the file: the walk reads every record once.
void BM_turno_di_gioco(benchmark::State &state)
{
    Banco banco(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        banco.preparaListe({}, banco.titoli);
        state.ResumeTiming();
        banco.form->cmd_gioca_Click();
    }
    if (banco.form->lst_esistenti->count() != banco.titoli.size())
        state.SkipWithError("the titles did not come back");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_turno_di_gioco)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Titles in play in the reverse order of the file: the circle goes round once
// per title, and the labels are refreshed after every record it reads.
void BM_turno_di_gioco_ordine_inverso(benchmark::State &state)
{
    Banco banco(int(state.range(0)));
    QStringList inverso(banco.titoli.crbegin(), banco.titoli.crend());
    for (auto _ : state) {
        state.PauseTiming();
        banco.preparaListe({}, inverso);
        state.ResumeTiming();
        banco.form->cmd_gioca_Click();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_turno_di_gioco_ordine_inverso)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
