#include "program_end.h"

#include <QApplication>

#include "toolkit/contract_timer.h"

namespace whirlomat {

void endProgramNow() {
    ContractTimer::disableAll();
    QCoreApplication::exit(0);
}

void endProgramWithLastWindow() {
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &endProgramNow);
}

}  // namespace whirlomat
