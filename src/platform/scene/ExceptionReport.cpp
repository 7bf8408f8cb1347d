/*
 * Rethrows a captured exception to read its message and logs it as one error line, adding path and
 * type when a component is given. Exceptions not derived from std::exception are logged as
 * "unknown exception".
 */
#include "platform/scene/ExceptionReport.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"

namespace Platform {

void ReportException(std::exception_ptr error, const char* where, const Component* component) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {}
    std::string line = std::string("Exception in ") + where;
    if (component) line += " of " + component->Path() + " (" + component->TypeName() + ")";
    line += ": " + what;
    Log::Error(line);
}

}  // namespace Platform
