#pragma once
// The main() of a widget test: a QApplication set up like the game's.

#include "platform/qt/applicazione.h"

#include <QApplication>
#include <QTest>

#define LOTTO_TEST_MAIN(Classe)                                                                                        \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        configura_applicazione(app);                                                                                   \
        Classe test;                                                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
