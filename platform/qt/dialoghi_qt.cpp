#include "dialoghi_qt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>

namespace {

// Enter in the file name box opens what was typed, also while the box's list
// of suggestions shows: a name typed at full speed, or ahead of the dialog,
// is read in one go, and the list may come up before its Enter is read,
// which would then only close the list. A suggestion picked with the arrow
// keys is taken as ever.
class InvioApreIlNome : public QObject {
public:
    InvioApreIlNome(QLineEdit *nome, QAbstractItemView *suggerimenti)
        : QObject(suggerimenti), m_nome(nome), m_suggerimenti(suggerimenti)
    {
        m_suggerimenti->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto *tasto = static_cast<QKeyEvent *>(evento);
        if ((tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter)
            || m_suggerimenti->currentIndex().isValid())
            return false;
        m_suggerimenti->hide();
        QCoreApplication::sendEvent(m_nome, tasto);
        return true;
    }

private:
    QLineEdit *m_nome;
    QAbstractItemView *m_suggerimenti;
};

// Shows `dialogo` modal and runs it to its answer. Until the window manager
// has given it the focus, the player's clicks and keys stay with the X
// server: keys typed right after the click that opened it go into it, as
// they did where a box took the focus before the next key was read, instead
// of to the window beneath it, which the box blocks. A window manager that
// never gives it the focus delays nothing for longer than a few seconds.
int esegui_modale(QDialog &dialogo)
{
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.show();
    dialogo.activateWindow();
    const QDeadlineTimer limite(5000);
    while (dialogo.isVisible() && QGuiApplication::focusWindow() != dialogo.windowHandle() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 10);
    // Answered already (a test's script may answer it while it waits).
    if (!dialogo.isVisible())
        return dialogo.result();
    return dialogo.exec();
}

} // namespace

piattaforma::Risposta DialoghiQt::messaggio(const QString &testo, piattaforma::Pulsanti pulsanti, const QString &titolo)
{
    const bool siNo = pulsanti == piattaforma::Pulsanti::SiNo;
    QMessageBox box(QMessageBox::NoIcon, titolo, testo, siNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    const int risposta = esegui_modale(box);
    if (!siNo)
        return piattaforma::Risposta::Ok;
    return risposta == QMessageBox::Yes ? piattaforma::Risposta::Si : piattaforma::Risposta::No;
}

std::optional<QString> DialoghiQt::scegliFile(piattaforma::TipoDialogoFile tipo, const QString &filtro,
                                              const QString &nomeFile)
{
    QFileDialog dialogo(QApplication::activeWindow());
    dialogo.setNameFilter(filtro);
    // The game asks its own overwrite question, and a chosen name that does
    // not exist yet is a valid (new, empty) set in both dialogs.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    if (tipo == piattaforma::TipoDialogoFile::Salva) {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
    } else {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::AnyFile);
    }
    if (!nomeFile.isEmpty())
        dialogo.selectFile(nomeFile);
    auto *nome = dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (nome != nullptr && nome->completer() != nullptr && nome->completer()->popup() != nullptr)
        new InvioApreIlNome(nome, nome->completer()->popup());
    if (esegui_modale(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}
