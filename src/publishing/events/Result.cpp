/*
 * Builds both kinds of outcome: each factory starts from a default Result, a failure with empty
 * texts, and fills in what applies, moving the text.
 */
#include "publishing/events/Result.h"

namespace ScriptsCore::Tools::Events {

Result Result::Success(std::string responseString, long statusCode) {
    Result r;
    r._isSuccess = true;
    r._responseString = std::move(responseString);
    r._statusCode = statusCode;
    return r;
}

Result Result::Failure(std::string errorString, long statusCode) {
    Result r;
    r._errorString = std::move(errorString);
    r._statusCode = statusCode;
    return r;
}

}  // namespace ScriptsCore::Tools::Events
