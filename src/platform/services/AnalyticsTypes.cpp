/*
 * Maps the analytics enums to fixed names. The results view string literals, so they stay valid
 * for the whole run.
 */
#include "platform/services/AnalyticsTypes.h"

namespace Platform {

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
        // Leaves the switch so that Undefined and values outside the enum share the final return.
        case ProgressionStatus::Undefined: break;
    }
    return "Undefined";
}

std::string_view ToString(ResourceFlowType flow) {
    switch (flow) {
        case ResourceFlowType::Source: return "Source";
        case ResourceFlowType::Sink: return "Sink";
        case ResourceFlowType::Undefined: break;
    }
    return "Undefined";
}

}  // namespace Platform
