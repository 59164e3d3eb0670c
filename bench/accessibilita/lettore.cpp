#include "lettore.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QItemSelection>
#include <QListWidget>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString PREFISSO_SEGNALE = QStringLiteral("lotto-bench-segnale ");
// Far beyond any figure the bench measures: a listener that never answers.
constexpr int ATTESA_MASSIMA_MS = 900'000;
// How long the first rename waits before it is made again.
constexpr int ATTESA_PRIMO_INCONTRO_MS = 500;

} // namespace

Lettore::Lettore(const QString &percorsoTubo)
{
    if (percorsoTubo == QLatin1String("-"))
        return;
    const QByteArray percorso = QFile::encodeName(percorsoTubo);
    m_lettura = ::open(percorso.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A writer of our own keeps the pipe from reading as closed between the
    // listener's answers.
    m_scrittura = ::open(percorso.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_lettura < 0 || m_scrittura < 0) {
        std::fprintf(stderr, "cannot open the pipe %s\n", percorso.constData());
        std::exit(2);
    }
    // No name yet: the listener reads the name the object has when it gets
    // to an event, so an earlier rename still on its way would be read as
    // the next one and answered before its turn.
    m_segnale.setObjectName(QStringLiteral("segnale"));
    m_segnale.setWindowTitle(QStringLiteral("segnale"));
    m_segnale.setAttribute(Qt::WA_ShowWithoutActivating);
    m_segnale.resize(10, 10);
    m_segnale.show();
}

Lettore::~Lettore()
{
    if (m_lettura >= 0)
        ::close(m_lettura);
    if (m_scrittura >= 0)
        ::close(m_scrittura);
}

int Lettore::attendi()
{
    // What the action left to the event loop (layouts, scroll bars shown or
    // hidden, repaints) sends its own events: they count as the action's.
    for (int giro = 0; giro < 3; ++giro) {
        QEventLoop ciclo;
        QTimer::singleShot(0, &ciclo, &QEventLoop::quit);
        ciclo.exec();
    }
    if (m_lettura < 0)
        return 0;
    // Until the listener has answered once, the program's side of the bus
    // may not be up yet, or may not know of the listener: a rename then
    // reaches no one. So the first meeting renames again until it is answered.
    QElapsedTimer attesa;
    attesa.start();
    int eventi = -1;
    while (eventi < 0) {
        if (attesa.elapsed() >= ATTESA_MASSIMA_MS) {
            std::fprintf(stderr, "the listener did not answer within %d s\n", ATTESA_MASSIMA_MS / 1000);
            std::exit(3);
        }
        eventi = rinomina_e_aspetta(m_incontrato ? ATTESA_MASSIMA_MS : ATTESA_PRIMO_INCONTRO_MS);
    }
    m_incontrato = true;
    return eventi;
}

int Lettore::rinomina_e_aspetta(int limite_ms)
{
    const QByteArray atteso = (PREFISSO_SEGNALE + QString::number(++m_numero) + QLatin1Char(' ')).toUtf8();
    m_segnale.setAccessibleName(PREFISSO_SEGNALE + QString::number(m_numero));

    QEventLoop ciclo;
    QSocketNotifier notifica(m_lettura, QSocketNotifier::Read);
    int eventi = -1;
    QObject::connect(&notifica, &QSocketNotifier::activated, &ciclo, [&] {
        char blocco[4096];
        ssize_t letti;
        while ((letti = ::read(m_lettura, blocco, sizeof blocco)) > 0)
            m_ricevuto.append(blocco, letti);
        qsizetype fine;
        while ((fine = m_ricevuto.indexOf('\n')) >= 0) {
            const QByteArray riga = m_ricevuto.left(fine);
            m_ricevuto.remove(0, fine + 1);
            if (riga.startsWith(atteso)) {
                eventi = riga.mid(atteso.size()).toInt();
                ciclo.quit();
            }
        }
    });
    QTimer::singleShot(limite_ms, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    return eventi;
}

Misura misura(Lettore &lettore, const std::function<void()> &azione)
{
    Misura m;
    QElapsedTimer cronometro;
    cronometro.start();
    azione();
    m.gestore_ms = double(cronometro.nsecsElapsed()) / 1e6;
    m.eventi = lettore.attendi();
    m.totale_ms = double(cronometro.nsecsElapsed()) / 1e6;
    return m;
}

void seleziona_alterne(QListWidget *lista)
{
    QItemSelection selezione;
    for (int i = 0; i < lista->count(); i += 2) {
        const QModelIndex indice = lista->model()->index(i, 0);
        selezione.select(indice, indice);
    }
    lista->selectionModel()->select(selezione, QItemSelectionModel::ClearAndSelect);
}

void forse_leggi_le_voci(std::initializer_list<QListWidget *> liste)
{
    if (!qEnvironmentVariableIsSet("LISTE_LETTE"))
        return;
    for (QListWidget *lista : liste) {
        QAccessibleInterface *interfaccia = QAccessible::queryAccessibleInterface(lista);
        for (int i = 0; i < interfaccia->childCount(); ++i)
            interfaccia->child(i)->text(QAccessible::Name);
    }
}

void stampa(const char *programma, const char *azione, int quante, const Misura &m)
{
    std::printf("%s %s %d %.1f %.1f %d\n", programma, azione, quante, m.gestore_ms, m.totale_ms, m.eventi);
    std::fflush(stdout);
}

namespace {

constexpr qsizetype LUNGHEZZA_RECORD = 126;
constexpr qsizetype INIZIO_NUMERI = 20 + 12 * 2;

QByteArray contenuto_del_file(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(percorso));
        std::exit(2);
    }
    return file.readAll();
}

} // namespace

QStringList titoli_del_file(const QString &percorso)
{
    const QByteArray dati = contenuto_del_file(percorso);
    QStringList titoli;
    for (qsizetype inizio = 0; inizio + LUNGHEZZA_RECORD <= dati.size(); inizio += LUNGHEZZA_RECORD)
        titoli.append(QString::fromLatin1(dati.constData() + inizio, 20));
    return titoli;
}

QList<int> primi_numeri_del_file(const QString &percorso)
{
    const QByteArray dati = contenuto_del_file(percorso);
    QList<int> numeri;
    for (qsizetype inizio = 0; inizio + LUNGHEZZA_RECORD <= dati.size(); inizio += LUNGHEZZA_RECORD) {
        const auto basso = static_cast<unsigned char>(dati[inizio + INIZIO_NUMERI]);
        const auto alto = static_cast<signed char>(dati[inizio + INIZIO_NUMERI + 1]);
        numeri.append(alto * 256 + basso);
    }
    return numeri;
}

QList<int> estrazione_da(int primo)
{
    QList<int> numeri;
    for (int i = 0; i < 50; ++i)
        numeri.append((primo - 1 + i) % 90 + 1);
    return numeri;
}
