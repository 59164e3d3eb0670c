#include "scorri.h"

#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "titoli_numerati.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace scorri {

namespace {

constexpr int DIMENSIONE = tipo_scheda::DIMENSIONE_RECORD;

// For every title in play, the records that carry it (0-based, ascending):
// finding the next match never compares titles again. Fed with the records'
// titles in record order, in one pass; the positions of all titles share one
// array, so the index costs a few allocations whatever the number of titles.
class IndiceDeiTitoli {
public:
    explicit IndiceDeiTitoli(const QStringList &titoli) : m_titoli(titoli) {}

    // Record `r`, the next in order, carries `titolo`: whether it is in play.
    bool aggiungi(QStringView titolo, int r)
    {
        const int t = m_titoli.numero(titolo);
        if (t >= 0)
            m_portatori.push_back({t, r});
        return t >= 0;
    }

    // Groups the records by title, once every record has been added.
    void completa()
    {
        m_inizio.assign(size_t(m_titoli.quanti()) + 1, 0);
        for (const auto &[t, r] : m_portatori)
            ++m_inizio[size_t(t) + 1];
        for (size_t t = 1; t < m_inizio.size(); ++t)
            m_inizio[t] += m_inizio[t - 1];
        m_posizioni.resize(m_portatori.size());
        std::vector<int> prossimo(m_inizio.begin(), m_inizio.end() - 1);
        for (const auto &[t, r] : m_portatori)
            m_posizioni[size_t(prossimo[size_t(t)]++)] = r;
        std::vector<std::pair<int, int>>().swap(m_portatori);
    }

    // The first record carrying the title at position `i` of the list, at or
    // after record `da`, going on at the first record of the set after the
    // last one; -1 when no record carries it.
    int prossima_corrispondenza(int i, int da) const
    {
        const int t = m_titoli.numero_in_lista(i);
        const auto primo = m_posizioni.begin() + m_inizio[size_t(t)];
        const auto oltre = m_posizioni.begin() + m_inizio[size_t(t) + 1];
        if (primo == oltre)
            return -1;
        const auto dopo = std::lower_bound(primo, oltre, da);
        return dopo != oltre ? *dopo : *primo;
    }

private:
    TitoliNumerati m_titoli;
    std::vector<std::pair<int, int>> m_portatori; // (title, record), while the records are added
    std::vector<int> m_inizio;                    // title number -> its first entry in m_posizioni
    std::vector<int> m_posizioni;                 // record numbers, grouped by title
};

// The circle over `quanti` records; `carica(r)` puts record r (0-based) into
// the record buffer.
template<typename Carica>
Risultato cammina(const IndiceDeiTitoli &indice, int quanti, const QStringList &titoli, const Carica &carica,
                  const std::function<void()> &perOgniCorrispondenza, const std::function<void()> &perOgniRecord)
{
    Risultato esito;

    // The walk keeps its own position: the steps it calls may use the shared
    // counters for their own loops without derailing it.
    int prossimo = 0; // the next record to read, 0-based
    modulo.indice_i = 0;
    modulo.indice_j = 1;

    for (int i = 0; i < titoli.size(); ++i) {
        const int trovato = indice.prossima_corrispondenza(i, prossimo);
        if (trovato < 0) {
            esito.saltati.append(titoli.at(i));
            modulo.indice_i = i + 1;
            continue;
        }

        // The records the circle reads before the match change nothing, and
        // the per-record step only shows the state: one step for the whole
        // run of them shows what a step after each would, at no cost per record.
        const int saltatiPrima = trovato >= prossimo ? trovato - prossimo : quanti - prossimo + trovato;
        esito.letture += saltatiPrima + 1;
        if (saltatiPrima > 0 && perOgniRecord) {
            const int ultimoSaltato = trovato == 0 ? quanti - 1 : trovato - 1;
            carica(ultimoSaltato);
            modulo.indice_j = ultimoSaltato + 1;
            perOgniRecord();
        }
        carica(trovato);
        modulo.indice_j = trovato + 1;
        modulo.indice_i = i + 1;
        ++esito.trovati;
        perOgniCorrispondenza();
        if (perOgniRecord)
            perOgniRecord();

        prossimo = (trovato + 1 == quanti) ? 0 : trovato + 1;
        modulo.indice_j = prossimo + 1;
    }
    return esito;
}

} // namespace

struct SchedeDelGiro::Dati {
    explicit Dati(const QStringList &t) : titoli(t), indice(t) {}

    // The bytes of the kept records go in blocks that are never moved: the
    // store grows without copying what it holds.
    static constexpr int RECORD_PER_BLOCCO = 512;

    QStringList titoli;
    IndiceDeiTitoli indice;
    int quanti = 0;
    // The records the circle can stop at, ascending, and their bytes in the
    // same order, 126 each.
    std::vector<int> conservati;
    std::vector<std::unique_ptr<char[]>> blocchi;

    void conserva(int r, const char *record)
    {
        const size_t k = conservati.size();
        if (k % RECORD_PER_BLOCCO == 0)
            blocchi.push_back(std::make_unique_for_overwrite<char[]>(size_t(RECORD_PER_BLOCCO) * DIMENSIONE));
        std::memcpy(byte_di(k), record, DIMENSIONE);
        conservati.push_back(r);
    }

    char *byte_di(size_t k) const
    {
        return blocchi[k / RECORD_PER_BLOCCO].get() + (k % RECORD_PER_BLOCCO) * DIMENSIONE;
    }

    // Puts kept record r into the record buffer.
    void carica(int r) const
    {
        const auto dove = std::lower_bound(conservati.begin(), conservati.end(), r);
        Q_ASSERT(dove != conservati.end() && *dove == r);
        file_schede::decodifica_in(QByteArrayView(byte_di(size_t(dove - conservati.begin())), DIMENSIONE),
                                   modulo.scheda);
    }
};

SchedeDelGiro::SchedeDelGiro(std::unique_ptr<Dati> dati) : m_dati(std::move(dati)) {}
SchedeDelGiro::SchedeDelGiro(SchedeDelGiro &&) noexcept = default;
SchedeDelGiro &SchedeDelGiro::operator=(SchedeDelGiro &&) noexcept = default;
SchedeDelGiro::~SchedeDelGiro() = default;

int SchedeDelGiro::record_interi() const
{
    return m_dati->quanti;
}

int SchedeDelGiro::record_conservati() const
{
    return int(m_dati->conservati.size());
}

SchedeDelGiro SchedeDelGiro::leggi(const QString &percorso, const QStringList &titoli)
{
    auto dati = std::make_unique<Dati>(titoli);
    // The circle stops at a record that carries a title in play, and shows
    // the one just before it when it read others on the way; the last record
    // is the one before record 1, and what the reading leaves in the buffer.
    std::array<char, DIMENSIONE> precedente{};
    dati->quanti = file_schede::leggi_in_ordine(percorso, [&](QByteArrayView record, int n, int quanti) {
        const int r = n - 1;
        const bool inGioco = dati->indice.aggiungi(file_schede::TitoloDelRecord(record).vista(), r);
        if (inGioco && r > 0 && (dati->conservati.empty() || dati->conservati.back() != r - 1))
            dati->conserva(r - 1, precedente.data());
        if (inGioco || n == quanti)
            dati->conserva(r, record.data());
        std::memcpy(precedente.data(), record.data(), DIMENSIONE);
    });
    dati->indice.completa();
    return SchedeDelGiro(std::move(dati));
}

Risultato scorri_schede_in_gioco(const std::vector<tipo_scheda> &records, const QStringList &titoli,
                                 const std::function<void()> &perOgniCorrispondenza,
                                 const std::function<void()> &perOgniRecord)
{
    IndiceDeiTitoli indice(titoli);
    for (size_t r = 0; r < records.size(); ++r)
        indice.aggiungi(records[r].titolo, int(r));
    indice.completa();
    return cammina(
        indice, int(records.size()), titoli, [&](int r) { modulo.scheda = records[size_t(r)]; }, perOgniCorrispondenza,
        perOgniRecord);
}

Risultato scorri_schede_in_gioco(const SchedeDelGiro &schede, const std::function<void()> &perOgniCorrispondenza,
                                 const std::function<void()> &perOgniRecord)
{
    const SchedeDelGiro::Dati &dati = *schede.m_dati;
    if (dati.quanti > 0)
        dati.carica(dati.quanti - 1);
    return cammina(
        dati.indice, dati.quanti, dati.titoli, [&](int r) { dati.carica(r); }, perOgniCorrispondenza, perOgniRecord);
}

} // namespace scorri
