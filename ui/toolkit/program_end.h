#pragma once
// Ending the program at once: every timer is disabled before the event loop is told to quit, so
// no tick and no handler of ours runs after the decision to end.

namespace whirlomat {

void endProgramNow();

// Makes closing the last window end the program the same way.
void endProgramWithLastWindow();

}  // namespace whirlomat
