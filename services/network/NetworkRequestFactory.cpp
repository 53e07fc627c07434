#include "services/network/NetworkRequestFactory.h"

#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace ruvo {

std::map<int, NetworkRequestFactory::GlobalErrorHandler>& NetworkRequestFactory::GlobalErrorHandlers()
{
    static std::map<int, GlobalErrorHandler> handlers;
    return handlers;
}

void NetworkRequestFactory::RunGlobalErrorHandler(const Response<>& response)
{
    if (!response.Error)
        return;
    auto& handlers = GlobalErrorHandlers();
    auto it = handlers.find(response.Error->ErrorCode);
    if (it == handlers.end() || !it->second)
        return;
    try {
        it->second(response);
    } catch (const std::exception& e) {
        LogManager::Instance().GetLogger()->Error(
            "Error handling ErrorCode " + std::to_string(response.Error->ErrorCode) + " : " + e.what());
    } catch (...) {
        LogManager::Instance().GetLogger()->Error(
            "Error handling ErrorCode " + std::to_string(response.Error->ErrorCode) + " : unknown exception");
    }
}

ErrorPtr NetworkRequestFactory::UnexpectedReplyError(const Response<>& response, const std::string& expectedTypeName)
{
    if (response.Error)
        return response.Error;
    return std::make_shared<Error>(*Errors::General::InvalidResponse(),
        "Expecting type:" + expectedTypeName + " but received: " + ResponseToJson(response));
}

std::string ResponseToJson(const Response<>& response)
{
    auto optionalText
        = [](const std::optional<std::string>& text) { return text ? nlohmann::json(*text) : nlohmann::json(nullptr); };
    nlohmann::json json = nlohmann::json::object();
    if (response.Error) {
        json["Error"] = {{"ErrorCode", response.Error->ErrorCode}, {"StatusCode", response.Error->StatusCode},
            {"Message", optionalText(response.Error->Message)},
            {"StackTrace", optionalText(response.Error->StackTrace)}};
    } else {
        json["Error"] = nullptr;
    }
    json["IsSuccess"] = response.IsSuccess;
    json["Trace"] = optionalText(response.Trace);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace ruvo
