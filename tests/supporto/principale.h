#pragma once
// The main() of a widget test: a QApplication set up like the game's.

#include "platform/qt/applicazione.h"

#include <QApplication>
#include <QTest>

// The headless platform says, window after window, that it cannot raise a
// window or pass on its size limits; nothing a test looks at depends on it.
// Call it from initTestCase(): the test library's own handler is in place
// by then, and the filter hands every other message on to it.
inline void lotto_filtra_messaggi_della_piattaforma()
{
    static const QtMessageHandler precedente = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo) {
        if (tipo == QtWarningMsg && testo.startsWith(QLatin1String("This plugin does not support")))
            return;
        precedente(tipo, contesto, testo);
    });
}

#define LOTTO_TEST_MAIN(Classe)                                                                                        \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        configura_applicazione(app);                                                                                   \
        Classe test;                                                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
