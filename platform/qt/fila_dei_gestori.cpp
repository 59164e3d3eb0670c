#include "fila_dei_gestori.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace {

bool input_del_giocatore(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
    }
}

} // namespace

FilaDeiGestori::FilaDeiGestori(QObject *genitore) : QObject(genitore)
{
    if (QCoreApplication *applicazione = QCoreApplication::instance())
        applicazione->installEventFilter(this);
}

FilaDeiGestori::~FilaDeiGestori()
{
    if (QCoreApplication *applicazione = QCoreApplication::instance())
        applicazione->removeEventFilter(this);
}

void FilaDeiGestori::esegui(const QWidget *finestra, std::function<void()> gestore)
{
    // Held while a handler waits; also while earlier held ones are still to
    // run, so that they keep their order.
    if (m_attese > 0 || (m_inCorso == 0 && !m_trattenuti.empty())) {
        m_trattenuti.push_back({finestra, finestra != nullptr, std::move(gestore)});
        chiedi_ripresa();
        return;
    }
    avvia(gestore);
    riprendi();
}

void FilaDeiGestori::avvia(const std::function<void()> &gestore)
{
    struct InCorso {
        int &livello;
        explicit InCorso(int &l) : livello(l) { ++livello; }
        ~InCorso() { --livello; }
        InCorso(const InCorso &) = delete;
        InCorso &operator=(const InCorso &) = delete;
    } inCorso(m_inCorso);
    gestore();
}

void FilaDeiGestori::riprendi()
{
    while (m_attese == 0 && m_inCorso == 0 && !m_trattenuti.empty()) {
        const Trattenuto trattenuto = std::move(m_trattenuti.front());
        m_trattenuti.pop_front();
        if (trattenuto.diUnaFinestra && (trattenuto.finestra == nullptr || !trattenuto.finestra->isVisible()))
            continue;
        avvia(trattenuto.gestore);
    }
}

void FilaDeiGestori::chiedi_ripresa()
{
    if (m_ripresaChiesta || m_attese > 0 || m_inCorso > 0 || m_trattenuti.empty())
        return;
    m_ripresaChiesta = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_ripresaChiesta = false;
            riprendi();
        },
        Qt::QueuedConnection);
}

FilaDeiGestori::Attesa::Attesa(FilaDeiGestori &fila) : m_fila(fila)
{
    ++m_fila.m_attese;
}

FilaDeiGestori::Attesa::~Attesa()
{
    --m_fila.m_attese;
    m_fila.chiedi_ripresa();
}

bool FilaDeiGestori::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (!input_del_giocatore(evento->type()))
        return false;
    if (const auto *finestra = qobject_cast<const QWindow *>(oggetto))
        return !finestra->isVisible();
    if (const auto *controllo = qobject_cast<const QWidget *>(oggetto))
        return !controllo->window()->isVisible();
    return false;
}

void AudioInFila::apri(const QString &nomeFile)
{
    const FilaDeiGestori::Attesa attesa(m_fila);
    m_audio.apri(nomeFile);
}

void AudioInFila::riproduci()
{
    const FilaDeiGestori::Attesa attesa(m_fila);
    m_audio.riproduci();
}

void AudioInFila::chiudi()
{
    const FilaDeiGestori::Attesa attesa(m_fila);
    m_audio.chiudi();
}

piattaforma::Risposta DialoghiInFila::messaggio(const QString &testo, piattaforma::Pulsanti pulsanti,
                                                const QString &titolo)
{
    const FilaDeiGestori::Attesa attesa(m_fila);
    return m_dialoghi.messaggio(testo, pulsanti, titolo);
}

std::optional<QString> DialoghiInFila::scegliFile(piattaforma::TipoDialogoFile tipo, const QString &filtro,
                                                  const QString &nomeFile)
{
    const FilaDeiGestori::Attesa attesa(m_fila);
    return m_dialoghi.scegliFile(tipo, filtro, nomeFile);
}
