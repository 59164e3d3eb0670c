// Speed of the set file and of the walk of the tickets in play: reading a
// whole set, loading it through "CARICA INSIEME DI SCHEDE", and the walk with
// the titles in play in reverse file order, at sizes ten times apart.

#include "game/form_gioco.h"
#include "game/logica/scorri.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// The windows need an application; the benchmark program has its own main.
void assicura_applicazione()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "bench_lotto";
    static char *argv[] = {nome, nullptr};
    static QApplication applicazione(argc, argv);
}

QString titolo(int i)
{
    return file_schede::titolo_memorizzato(QStringLiteral("Schedina %1").arg(i, 7, 10, QLatin1Char('0')));
}

tipo_scheda biglietto(int i)
{
    tipo_scheda s;
    s.titolo = titolo(i);
    for (int k = 0; k < 5; ++k)
        s.numeri[k] = std::int16_t(1 + (i + 7 * k) % 90);
    s.ruote[i % 10] = 1;
    s.giocata[0] = 1;
    s.giocata[1] = 1;
    s.puntata[0] = Importo::daIntero(1 + i % 5);
    s.puntata[1] = Importo::daDecimillesimi(25000);
    return s;
}

std::vector<tipo_scheda> biglietti(int quanti)
{
    std::vector<tipo_scheda> records;
    records.reserve(size_t(quanti));
    for (int i = 1; i <= quanti; ++i)
        records.push_back(biglietto(i));
    return records;
}

// One set file per size, written once for the whole run.
QString insieme_di(int quanti)
{
    static QTemporaryDir cartella;
    static std::map<int, QString> scritti;
    const auto trovato = scritti.find(quanti);
    if (trovato != scritti.end())
        return trovato->second;
    QString percorso = cartella.filePath(QStringLiteral("insieme_%1.slott").arg(quanti));
    QByteArray byte;
    byte.reserve(qsizetype(quanti) * tipo_scheda::DIMENSIONE_RECORD);
    for (const tipo_scheda &s : biglietti(quanti))
        byte += file_schede::codifica(s);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(byte) != byte.size())
        qFatal("cannot write the benchmark set %s", qPrintable(percorso));
    scritti.emplace(quanti, percorso);
    return percorso;
}

QStringList titoli_al_contrario(int quanti)
{
    QStringList titoli;
    titoli.reserve(quanti);
    for (int i = quanti; i >= 1; --i)
        titoli << titolo(i);
    return titoli;
}

// The machine, silent: the open dialog always chooses the set of the case.
class AudioMuto : public piattaforma::DispositivoAudio {
public:
    void apri(const QString &) override {}
    void riproduci() override {}
    void chiudi() override {}
};

class DialoghiFissi : public piattaforma::Dialoghi {
public:
    QString scelta;
    piattaforma::Risposta messaggio(const QString &, piattaforma::Pulsanti, const QString &) override
    {
        return piattaforma::Risposta::Ok;
    }
    std::optional<QString> scegliFile(piattaforma::TipoDialogoFile, const QString &, const QString &) override
    {
        return scelta;
    }
};

class CasoFisso : public piattaforma::SorgenteCasuale {
public:
    void semina() override {}
    float prossimo() override { return 0.5f; }
};

class FineIgnorata : public piattaforma::FineProgramma {
public:
    void termina() override {}
};

struct Macchina {
    AudioMuto audio;
    DialoghiFissi dialoghi;
    CasoFisso caso;
    FineIgnorata fine;
    piattaforma::Piattaforma piattaforma() { return {audio, dialoghi, caso, fine}; }
};

void BM_leggi_tutti(benchmark::State &state)
{
    const int quanti = int(state.range(0));
    const QString percorso = insieme_di(quanti);
    for (auto _ : state) {
        const std::vector<tipo_scheda> records = file_schede::leggi_tutti(percorso);
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * quanti);
}
BENCHMARK(BM_leggi_tutti)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The titles only, as loading a set lists them.
void BM_leggi_titoli(benchmark::State &state)
{
    const int quanti = int(state.range(0));
    const QString percorso = insieme_di(quanti);
    for (auto _ : state) {
        const file_schede::Titoli letti = file_schede::leggi_titoli(percorso);
        benchmark::DoNotOptimize(letti.titoli.constData());
    }
    state.SetItemsProcessed(state.iterations() * quanti);
}
BENCHMARK(BM_leggi_titoli)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole handler: the file read, then both lists filled again.
void BM_carica_click(benchmark::State &state)
{
    assicura_applicazione();
    const int quanti = int(state.range(0));
    Macchina macchina;
    macchina.dialoghi.scelta = insieme_di(quanti);
    Form_gioco form(macchina.piattaforma());
    for (auto _ : state) {
        form.cmd_carica_Click();
        benchmark::DoNotOptimize(form.lst_esistenti->count());
    }
    if (form.lst_esistenti->count() != quanti)
        state.SkipWithError("the set was not listed");
    state.SetItemsProcessed(state.iterations() * quanti);
}
BENCHMARK(BM_carica_click)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Loading another set with every ticket of the open one in play, in reverse
// file order: the refund walks the open set before the new one is listed.
void BM_carica_con_rimborso(benchmark::State &state)
{
    assicura_applicazione();
    const int quanti = int(state.range(0));
    Macchina macchina;
    macchina.dialoghi.scelta = insieme_di(quanti);
    Form_gioco form(macchina.piattaforma());
    form.cmd_carica_Click();
    const QStringList inGioco = titoli_al_contrario(quanti);
    for (auto _ : state) {
        state.PauseTiming();
        form.lst_dagioca->addItems(inGioco);
        state.ResumeTiming();
        form.cmd_carica_Click();
    }
    state.SetItemsProcessed(state.iterations() * quanti);
}
BENCHMARK(BM_carica_con_rimborso)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The walk as the refund runs it: a per-match step, no per-record step.
void BM_scorri_rimborso(benchmark::State &state)
{
    const int quanti = int(state.range(0));
    const std::vector<tipo_scheda> records = biglietti(quanti);
    const QStringList inGioco = titoli_al_contrario(quanti);
    for (auto _ : state) {
        Importo somma;
        const scorri::Risultato esito = scorri::scorri_schede_in_gioco(records, inGioco, [&] {
            for (int k = 0; k <= 4; ++k)
                if (modulo.scheda.giocata[k] == 1)
                    somma += modulo.scheda.puntata[k];
        });
        benchmark::DoNotOptimize(somma);
        benchmark::DoNotOptimize(esito.letture);
    }
    state.SetItemsProcessed(state.iterations() * quanti);
}
BENCHMARK(BM_scorri_rimborso)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The refund as the load runs it: the set file read for the walk, then the walk.
void BM_scorri_rimborso_dal_file(benchmark::State &state)
{
    const int quanti = int(state.range(0));
    const QString percorso = insieme_di(quanti);
    const QStringList inGioco = titoli_al_contrario(quanti);
    for (auto _ : state) {
        Importo somma;
        const scorri::SchedeDelGiro schede = scorri::SchedeDelGiro::leggi(percorso, inGioco);
        scorri::scorri_schede_in_gioco(schede, [&] { somma += posta_giocata(modulo.scheda); });
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * quanti);
}
BENCHMARK(BM_scorri_rimborso_dal_file)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same walk with a trivial per-record step, as the play turn runs it: the
// step runs for every record the circle reads, about N * N / 2 of them with
// the titles in reverse order.
void BM_scorri_con_passo_per_record(benchmark::State &state)
{
    const int quanti = int(state.range(0));
    const std::vector<tipo_scheda> records = biglietti(quanti);
    const QStringList inGioco = titoli_al_contrario(quanti);
    qint64 letture = 0;
    for (auto _ : state) {
        qint64 passi = 0;
        const scorri::Risultato esito = scorri::scorri_schede_in_gioco(
            records, inGioco, [] {}, [&] { ++passi; });
        benchmark::DoNotOptimize(passi);
        letture = esito.letture;
    }
    state.counters["letture"] = double(letture);
    state.SetItemsProcessed(state.iterations() * letture);
}
BENCHMARK(BM_scorri_con_passo_per_record)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
