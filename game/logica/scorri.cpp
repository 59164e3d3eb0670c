#include "scorri.h"

#include "shared/modulo.h"

#include <QHashFunctions>

#include <algorithm>

namespace scorri {

namespace {

// The distinct titles in play, numbered from 0 in list order. An open table
// that keeps each title's hash beside its number, so a lookup compares text
// only when the hashes agree: with thousands of titles this keeps the one
// pass over the records close to the speed of reading them.
class TitoliNumerati {
public:
    explicit TitoliNumerati(const QStringList &titoli) : m_titoli(titoli)
    {
        size_t capienza = 16;
        while (capienza < size_t(titoli.size()) * 2)
            capienza *= 2;
        m_voci.assign(capienza, Voce{});
        m_maschera = capienza - 1;
        m_numeroInLista.reserve(size_t(titoli.size()));
        for (int i = 0; i < titoli.size(); ++i)
            m_numeroInLista.push_back(numero_o_nuovo(titoli.at(i), i));
    }

    int quanti() const { return m_quanti; }
    int numero_in_lista(int i) const { return m_numeroInLista[size_t(i)]; }

    // The number of a title, or -1 when it is not in play.
    int numero(const QString &titolo) const
    {
        const size_t h = qHash(titolo);
        for (size_t b = h & m_maschera;; b = (b + 1) & m_maschera) {
            const Voce &v = m_voci[b];
            if (v.numero < 0)
                return -1;
            if (v.hash == h && m_titoli.at(v.posizione) == titolo)
                return v.numero;
        }
    }

private:
    struct Voce {
        size_t hash = 0;
        int numero = -1;      // -1: free
        int posizione = 0;    // a list position that holds the title
    };

    int numero_o_nuovo(const QString &titolo, int posizione)
    {
        const size_t h = qHash(titolo);
        for (size_t b = h & m_maschera;; b = (b + 1) & m_maschera) {
            Voce &v = m_voci[b];
            if (v.numero < 0) {
                v = Voce{h, m_quanti++, posizione};
                return v.numero;
            }
            if (v.hash == h && m_titoli.at(v.posizione) == titolo)
                return v.numero;
        }
    }

    const QStringList &m_titoli;
    std::vector<Voce> m_voci;
    size_t m_maschera = 0;
    int m_quanti = 0;
    std::vector<int> m_numeroInLista;
};

// For every title in play, the records that carry it (0-based, ascending),
// built in one pass over the records: finding the next match never compares
// titles again. The positions of all titles share one array, so the index
// costs a few allocations whatever the number of titles.
class IndiceDeiTitoli {
public:
    IndiceDeiTitoli(const std::vector<tipo_scheda> &records, const QStringList &titoli) : m_titoli(titoli)
    {
        std::vector<int> numeroDelRecord(records.size(), -1);
        m_inizio.assign(size_t(m_titoli.quanti()) + 1, 0);
        for (size_t r = 0; r < records.size(); ++r) {
            const int t = m_titoli.numero(records[r].titolo);
            if (t >= 0) {
                numeroDelRecord[r] = t;
                ++m_inizio[size_t(t) + 1];
            }
        }
        for (size_t t = 1; t < m_inizio.size(); ++t)
            m_inizio[t] += m_inizio[t - 1];
        m_posizioni.resize(size_t(m_inizio.back()));
        std::vector<int> prossimo(m_inizio.begin(), m_inizio.end() - 1);
        for (size_t r = 0; r < records.size(); ++r)
            if (numeroDelRecord[r] >= 0)
                m_posizioni[size_t(prossimo[size_t(numeroDelRecord[r])]++)] = int(r);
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
    std::vector<int> m_inizio;          // title number -> its first entry in m_posizioni
    std::vector<int> m_posizioni;       // record numbers, grouped by title
};

} // namespace

Risultato scorri_schede_in_gioco(const std::vector<tipo_scheda> &records, const QStringList &titoli,
                                 const std::function<void()> &perOgniCorrispondenza,
                                 const std::function<void()> &perOgniRecord)
{
    Risultato esito;
    const int quanti = int(records.size());
    const IndiceDeiTitoli indice(records, titoli);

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
            modulo.scheda = records[size_t(ultimoSaltato)];
            modulo.indice_j = ultimoSaltato + 1;
            perOgniRecord();
        }
        modulo.scheda = records[size_t(trovato)];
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

} // namespace scorri
