/*
 * Sums the stakes of a list of entries in one pass over the set: each record's title is mapped to
 * its distinct entry number, only an entry's first record is decoded, and the sum runs over list
 * positions, so an entry listed twice counts twice.
 */
#include "poste.h"

#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "titoli_numerati.h"

#include <optional>
#include <vector>

namespace poste {

Importo somma_delle_poste(const QString &percorso, const QStringList &voci)
{
    if (voci.isEmpty())
        return Importo();

    const TitoliNumerati titoli(voci);
    // Per distinct entry: the stake of the first record carrying it, if any.
    std::vector<std::optional<Importo>> posta(size_t(titoli.quanti()));
    const int ultimaVoce = titoli.numero_in_lista(int(voci.size()) - 1);
    std::optional<tipo_scheda> recordUltimaVoce;
    std::optional<tipo_scheda> ultimoRecord;

    file_schede::leggi_in_ordine(percorso, [&](QByteArrayView record, int n, int quanti) {
        const int t = titoli.numero(file_schede::TitoloDelRecord(record).vista());
        if (t >= 0 && !posta[size_t(t)]) {
            const tipo_scheda scheda = file_schede::decodifica(record);
            posta[size_t(t)] = posta_giocata(scheda);
            if (t == ultimaVoce)
                recordUltimaVoce = scheda;
        }
        // The last record is decoded only while the last entry is still unmatched; it becomes the
        // buffer's content when no record carries that entry.
        if (n == quanti && !recordUltimaVoce)
            ultimoRecord = file_schede::decodifica(record);
    });

    Importo somma;
    for (int i = 0; i < voci.size(); ++i)
        somma += posta[size_t(titoli.numero_in_lista(i))].value_or(Importo());
    if (recordUltimaVoce)
        modulo.scheda = *recordUltimaVoce;
    else if (ultimoRecord)
        modulo.scheda = *ultimoRecord;
    return somma;
}

} // namespace poste
