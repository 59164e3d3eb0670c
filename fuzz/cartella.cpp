/*
 * Gives the fuzz targets one temporary working folder and whole-file reads and writes through
 * plain system calls, with each failed call reported through VERIFICA.
 */
#include "verifica.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString cartella_di_lavoro()
{
    // Static, so it is made on the first call, kept for the whole process, and every call returns
    // the same folder.
    static QTemporaryDir cartella;
    VERIFICA(cartella.isValid(), "no temporary folder: %s", qPrintable(cartella.errorString()));
    return cartella.path();
}

void scrivi_file(const QString &percorso, const QByteArray &byte)
{
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    VERIFICA(fd >= 0, "cannot write %s", qPrintable(percorso));
    // An empty file needs no write call: O_TRUNC alone has already left it empty.
    const ssize_t scritti = byte.isEmpty() ? 0 : ::write(fd, byte.constData(), size_t(byte.size()));
    VERIFICA(scritti == byte.size(), "short write to %s", qPrintable(percorso));
    ::close(fd);
}

QByteArray leggi_file(const QString &percorso)
{
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_CLOEXEC);
    VERIFICA(fd >= 0, "cannot read %s", qPrintable(percorso));
    struct stat info {};
    VERIFICA(::fstat(fd, &info) == 0, "cannot measure %s", qPrintable(percorso));
    // Sized from fstat and then filled by a single pread of exactly that size, so a file that
    // shrank in between fails the check.
    QByteArray byte(qsizetype(info.st_size), Qt::Uninitialized);
    VERIFICA(::pread(fd, byte.data(), size_t(byte.size()), 0) == byte.size(), "short read of %s", qPrintable(percorso));
    ::close(fd);
    return byte;
}
