#pragma once
// The peak resident memory of this process, as the kernel counts it: the
// high-water mark is set back to the memory in use just before the step
// measured, and read again after it. What the step allocated and freed on
// the way counts as much as what it kept.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace picco {

// One field of /proc/self/status in kB ("VmRSS", "VmHWM"), -1 when missing.
inline long long campo_kb(const char *nome)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefisso = QByteArray(nome) + ':';
    for (const QByteArray &riga : status.readAll().split('\n'))
        if (riga.startsWith(prefisso))
            return riga.mid(prefisso.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Lets the window appear and settle: mapped, exposed, painted.
inline void lascia_assestare(QWidget &finestra)
{
    QElapsedTimer tempo;
    tempo.start();
    while (tempo.elapsed() < 5000 && (finestra.windowHandle() == nullptr || !finestra.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

struct Misura {
    long long base_kb = -1;  // in use just before the step
    long long picco_kb = -1; // the highest point during and right after it
    bool azzerato = false;   // false: the kernel kept the older high-water mark
};

// Runs `passo`, lets the window repaint, and measures the peak around it.
template<typename Passo>
Misura misura(QWidget &finestra, Passo passo)
{
    lascia_assestare(finestra);
    Misura m;
    // "5" sets the high-water mark back to the memory in use (Linux 4.0 on).
    {
        QFile azzera(QStringLiteral("/proc/self/clear_refs"));
        m.azzerato = azzera.open(QIODevice::WriteOnly) && azzera.write("5") == 1;
    }
    m.base_kb = campo_kb("VmRSS");
    passo();
    lascia_assestare(finestra);
    m.picco_kb = campo_kb("VmHWM");
    return m;
}

// One line for the script: crescita_kb=... base_kb=... picco_kb=... voci=...
inline void stampa(const Misura &m, long long voci)
{
    std::printf("crescita_kb=%lld base_kb=%lld picco_kb=%lld voci=%lld azzerato=%d\n", m.picco_kb - m.base_kb,
                m.base_kb, m.picco_kb, voci, m.azzerato ? 1 : 0);
    std::fflush(stdout);
}

} // namespace picco
