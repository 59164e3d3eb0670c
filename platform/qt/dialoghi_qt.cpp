#include "dialoghi_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

piattaforma::Risposta DialoghiQt::messaggio(const QString &testo, piattaforma::Pulsanti pulsanti, const QString &titolo)
{
    const bool siNo = pulsanti == piattaforma::Pulsanti::SiNo;
    QMessageBox box(QMessageBox::NoIcon, titolo, testo, siNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    const int risposta = box.exec();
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
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}
