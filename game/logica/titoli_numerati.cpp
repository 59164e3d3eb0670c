/*
 * Numbers each list position's title through an open table whose size is a power of two, at least
 * 16 and twice the titles (20 titles give 64), so linear probing by mask always reaches a free
 * slot.
 */
#include "titoli_numerati.h"

TitoliNumerati::TitoliNumerati(const QStringList &titoli) : m_titoli(titoli)
{
    size_t capienza = 16;
    while (capienza < size_t(titoli.size()) * 2)
        capienza *= 2;
    m_voci.assign(capienza, Voce{});
    m_maschera = capienza - 1;
    m_numeroInLista.reserve(size_t(titoli.size()));
    for (int i = 0; i < titoli.size(); ++i)
        m_numeroInLista.push_back(numero_o_nuovo(i));
}

int TitoliNumerati::numero_o_nuovo(int posizione)
{
    const QString &titolo = m_titoli.at(posizione);
    const size_t h = qHash(titolo);
    for (size_t b = h & m_maschera;; b = (b + 1) & m_maschera) {
        Voce &v = m_voci[b];
        if (v.numero < 0) {
            v = Voce{h, m_quanti++, posizione};
            return v.numero;
        }
        // A repeated title gets the existing number.
        if (v.hash == h && m_titoli.at(v.posizione) == titolo)
            return v.numero;
    }
}
