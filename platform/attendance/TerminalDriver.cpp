/*
 * Keeps one shared driver factory, empty until a caller assigns one through the reference.
 */
#include "platform/attendance/TerminalDriver.h"

namespace zatt {

std::function<std::unique_ptr<TerminalDriver>()>& terminalDriverFactory()
{
    static std::function<std::unique_ptr<TerminalDriver>()> factory;
    return factory;
}

}  // namespace zatt
