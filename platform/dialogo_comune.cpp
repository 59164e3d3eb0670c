/*
 * Both showings go through mostra, which converts Filter to Qt's form, opens the dialog on
 * FileName and stores the chosen path back there.
 */
#include "dialogo_comune.h"

#include <QStringList>

DialogoComune::DialogoComune(piattaforma::Dialoghi &dialoghi) : m_dialoghi(dialoghi) {}

bool DialogoComune::ShowOpen()
{
    return mostra(piattaforma::TipoDialogoFile::Apri);
}

bool DialogoComune::ShowSave()
{
    return mostra(piattaforma::TipoDialogoFile::Salva);
}

bool DialogoComune::mostra(piattaforma::TipoDialogoFile tipo)
{
    const auto scelta = m_dialoghi.scegliFile(tipo, filtroQt(Filter), FileName);
    // A cancel returns before the assignment, so FileName keeps its earlier value.
    if (!scelta)
        return false;
    FileName = *scelta;
    return true;
}

QString DialogoComune::filtroQt(const QString &filtro)
{
    // Pairs of description and pattern; the description already names the
    // pattern, which is what Qt shows and matches on.
    const QStringList parti = filtro.split(QLatin1Char('|'));
    QStringList voci;
    // Only complete pairs are read: the trailing "|" leaves an empty last part, and a description
    // without its pattern is dropped.
    for (int i = 0; i + 1 < parti.size(); i += 2) {
        const QString &descrizione = parti.at(i);
        const QString &schema = parti.at(i + 1);
        if (descrizione.isEmpty() && schema.isEmpty())
            continue;
        // A description that lacks its pattern gets it in brackets, so "Suoni|*.wav;*.mid|"
        // becomes "Suoni (*.wav *.mid)"; entries are joined with ";;".
        voci << (descrizione.contains(schema)
                     ? descrizione
                     : descrizione + QStringLiteral(" (") + schema.split(QLatin1Char(';')).join(QLatin1Char(' '))
                           + QLatin1Char(')'));
    }
    return voci.join(QStringLiteral(";;"));
}
