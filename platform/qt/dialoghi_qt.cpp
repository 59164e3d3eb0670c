#include "dialoghi_qt.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QWindow>

namespace {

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
    if (esegui_modale(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}
