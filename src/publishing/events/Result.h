#pragma once
// The outcome of one request to the event service: a success with the response text, or a
// failure with the error text. The status is kept as well (0 when no answer came), so that a
// caller can tell a refused request from one worth sending again.
#include <string>

namespace ScriptsCore::Tools::Events {

class Result {
public:
    static Result Success(std::string responseString, long statusCode);
    static Result Failure(std::string errorString, long statusCode);

    bool IsSuccess() const { return _isSuccess; }
    const std::string& ResponseString() const { return _responseString; }
    const std::string& ErrorString() const { return _errorString; }
    long StatusCode() const { return _statusCode; }

private:
    bool _isSuccess = false;
    std::string _responseString;
    std::string _errorString;
    long _statusCode = 0;
};

}  // namespace ScriptsCore::Tools::Events
