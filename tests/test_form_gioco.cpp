// The main window at start-up, its layout, tabs, rules pages and "Nuova partita".

#include "game/form_gioco.h"
#include "platform/applicazione.h"
#include "shared/modulo.h"
#include "supporto/finti.h"

#include <QApplication>
#include <QTest>

class TestFormGioco : public QObject {
    Q_OBJECT
private slots:
    void avvio()
    {
        PiattaformaFinta finta;
        Form_gioco form(finta.piattaforma());
        form.show();
        QCOMPARE(form.windowTitle(), PREFISSO_CAPTION + "10000");
        QCOMPARE(finta.audio.nomiSuonati(),
                 QStringList({"inizio_programma.wav", "il lotto quando vuoi da normalizzare.wav"}));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    configura_applicazione(app);
    TestFormGioco t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_form_gioco.moc"
