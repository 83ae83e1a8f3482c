// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Memory over a long real-time run: the auto-spinner and a countdown at 1 ms on the real window
// for several minutes, resident memory read at the start and at the end. Growth beyond noise
// would be a leak in the path a screen left unattended takes all day.

#include <QElapsedTimer>
#include <QFile>
#include <cstdlib>
#include <string>

#include "figure.h"
#include "window_driver.h"

namespace {

using namespace whirlomat::bench;

// VmRSS from /proc, in megabytes.
double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// Lets the event loop run for the given time.
void runFor(int milliseconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* longEnv = std::getenv("WHIRLOMAT_BENCH_LONG");
    const int minutes = longEnv && std::string(longEnv) == "1" ? 30 : 3;
    const std::string prefix = "soak." + QGuiApplication::platformName().toStdString() + ".";

    WindowDriver driver;
    driver.type("txtloop", QStringLiteral("1"));
    driver.type("txtInterval", QStringLiteral("1"));
    driver.click("cmdAuto");
    driver.putNumber(QStringLiteral("99999"));
    driver.click("cmdstart");
    // The first seconds fill caches and pools: measure growth from a warm start.
    runFor(5000);
    const double start = residentMegabytes();
    int countdownTicks = 0;
    QObject::connect(driver.timer("Timer3"), &whirlomat::IntervalTimer::ticked, &app,
                     [&] { ++countdownTicks; });
    int restarts = 0;
    for (int second = 0; second < minutes * 60; ++second) {
        runFor(1000);
        // A countdown from 99999 at 1 ms ends after about 100 s; start it again from the top.
        if (!driver.timer("Timer3")->enabled()) {
            driver.putNumber(QStringLiteral("99999"));
            driver.click("cmdstart");
            ++restarts;
        }
    }
    const double end = residentMegabytes();
    const std::string detail = std::to_string(minutes) + " min, " + std::to_string(countdownTicks) +
                               " countdown ticks, " + std::to_string(restarts) + " restarts";
    printFigure(prefix + "resident_start", start, "MB", Goal::None, 0, "after 5 s of warm-up");
    printFigure(prefix + "resident_end", end, "MB", Goal::None, 0, detail);
    printFigure(prefix + "resident_growth", end / start, "ratio", Goal::AtMost, 1.02,
                "end / start; noise stays within 2 %");
    return 0;
}
