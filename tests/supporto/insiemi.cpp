/*
 * Builds tickets and set files for tests through the game's own title and record encoders. The
 * bytes a test writes or expects are therefore exactly those the game reads and writes. Files are
 * written and read whole, and a write failure fails the test.
 */
#include "insiemi.h"

#include "shared/file_schede.h"

#include <QFile>
#include <QTest>

QString titolo20(const QString &titolo)
{
    // The game's own padding, so expected titles match the stored ones exactly.
    return file_schede::titolo_memorizzato(titolo);
}

QStringList titoli20(const QStringList &titoli)
{
    QStringList lunghi;
    for (const QString &t : titoli)
        lunghi << titolo20(t);
    return lunghi;
}

tipo_scheda scheda_di_prova(const QString &titolo, const QList<int> &numeri, const QList<int> &ruote,
                            const QList<Posta> &poste)
{
    tipo_scheda s;
    s.titolo = titolo20(titolo);
    // Numbers fill slots from 0 in list order; slots past the list stay 0, the empty slot.
    for (int i = 0; i < numeri.size(); ++i)
        s.numeri[size_t(i)] = std::int16_t(numeri[i]);
    for (const int r : ruote)
        s.ruote[size_t(r)] = 1;
    // A later Posta for the same bet replaces the flag and stake of an earlier one.
    for (const Posta &p : poste) {
        s.giocata[size_t(p.scommessa)] = p.flag;
        s.puntata[size_t(p.scommessa)] = Importo::daDecimillesimi(p.decimillesimi);
    }
    return s;
}

void scriviFile(const QString &percorso, const QByteArray &byte)
{
    QFile f(percorso);
    // QVERIFY returns from this helper on failure, so no bytes are written.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(byte), byte.size());
}

QByteArray contenutoFile(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

QByteArray codificaTutti(const QList<tipo_scheda> &schede)
{
    QByteArray byte;
    for (const tipo_scheda &s : schede)
        byte += file_schede::codifica(s);
    return byte;
}

void scriviInsieme(const QString &percorso, const QList<tipo_scheda> &schede, const QByteArray &coda)
{
    // coda is appended unencoded, e.g. a few stray bytes to make a partial last record.
    scriviFile(percorso, codificaTutti(schede) + coda);
}
