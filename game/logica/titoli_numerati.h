#pragma once
// The distinct titles of a list, numbered from 0 in the order they first
// appear: a scan over a set looks up every record's title among them without
// allocating. An open table keeps each title's hash beside its number, so a
// lookup compares text only when the hashes agree, and with thousands of
// titles one pass over the records stays close to the speed of reading them.
// Titles are compared in full, case-sensitive.

#include <QHashFunctions>
#include <QStringList>
#include <QStringView>

#include <vector>

class TitoliNumerati {
public:
    explicit TitoliNumerati(const QStringList &titoli);

    // How many distinct titles the list holds.
    int quanti() const { return m_quanti; }
    // The number of the title at position `i` of the list.
    int numero_in_lista(int i) const { return m_numeroInLista[size_t(i)]; }
    // The number of a title, or -1 when the list does not hold it.
    int numero(QStringView titolo) const
    {
        // A QString and a view of the same characters hash alike.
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
        int numero = -1;   // -1: free
        int posizione = 0; // a list position that holds the title
    };

    int numero_o_nuovo(int posizione);

    QStringList m_titoli;
    std::vector<Voce> m_voci;
    size_t m_maschera = 0;
    int m_quanti = 0;
    std::vector<int> m_numeroInLista;
};
