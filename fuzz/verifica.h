#pragma once
// What the fuzz targets share: a check that stops the process on the spot,
// so that libFuzzer (or the replay program) reports the input that broke it,
// and the folder where the targets write their set files.

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Prints what failed and aborts. Unlike assert it stays in every build type.
#define VERIFICA(condizione, ...)                                                                                      \
    do {                                                                                                               \
        if (!(condizione)) {                                                                                           \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  ", __FILE__, __LINE__, #condizione);                      \
            std::fprintf(stderr, __VA_ARGS__);                                                                         \
            std::fprintf(stderr, "\n");                                                                                \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// A temporary folder of this process, removed at exit; every file a target
// writes lives in it.
QString cartella_di_lavoro();

// A whole file written or read in one go, straight through the system (the
// targets do this for every input).
void scrivi_file(const QString &percorso, const QByteArray &byte);
QByteArray leggi_file(const QString &percorso);
