#include "services/network/SimpleHttpMonitor.h"

#if RUVO_DEVELOPER

#include "core/common/LogManager.h"
#include "core/common/ObfuscatorUtility.h"
#include "platform/engine/Console.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/World.h"
#include "services/core/OrvantaServices.h"
#include "services/network/BatchedNetworkRequest.h"
#include "services/network/RequestPreparation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <set>
#include <vector>

namespace ruvo {

namespace {

constexpr int MaxJsonNesting = 64;

std::vector<NetworkEvent<NetworkRequestStartedEventArgs>::Connection>& StartedConnections()
{
    static std::vector<NetworkEvent<NetworkRequestStartedEventArgs>::Connection> connections;
    return connections;
}

std::vector<NetworkEvent<NetworkRequestFinishedEventArgs>::Connection>& FinishedConnections()
{
    static std::vector<NetworkEvent<NetworkRequestFinishedEventArgs>::Connection> connections;
    return connections;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

double RealTime()
{
    auto* world = engine::World::Current();
    return world ? world->GetTime().RealtimeSinceStartup() : 0.0;
}

std::chrono::system_clock::time_point UtcNow()
{
    auto* world = engine::World::Current();
    return world ? world->GetTime().UtcNow() : std::chrono::system_clock::now();
}

std::string FormatTime(std::chrono::system_clock::time_point when, bool utc, const char* format)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts {};
    if (utc)
        gmtime_r(&seconds, &parts);
    else
        localtime_r(&seconds, &parts);
    char text[64] = {};
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

bool IsSecretQueryParameter(std::string_view name)
{
    return Lower(name).find("token") != std::string::npos;
}

std::string HeaderLine(const std::string& name, const std::string& value)
{
    const bool secret = RequestPreparation::IsSecretHeader(name);
    return SimpleHttpMonitor::EscapeHtml(name) + ": "
        + (secret ? std::string(RequestPreparation::MaskedValue) : SimpleHttpMonitor::EscapeHtml(value)) + "\n";
}

// Requests left out of the log, so that their replies are left out quietly too.
std::set<std::string>& SkippedRequests()
{
    static std::set<std::string> ids;
    return ids;
}

} // namespace

double SimpleHttpMonitor::MonitoredNetworkRequest::Elapsed() const
{
    return RealTime() - StartTime;
}

SimpleHttpMonitor::LoggingLevel SimpleHttpMonitor::NetworkLoggingLevel()
{
    const std::string name = OrvantaPlayerPrefs::GetString(NetworkLoggingLevelKey, "None");
    if (name == "None")
        return LoggingLevel::None;
    if (name == "Simple")
        return LoggingLevel::Simple;
    if (name == "Deep")
        return LoggingLevel::Deep;
    LogManager::Instance().GetLogger("SimpleHttpMonitor")->Warn("Unknown network logging level; logging stays off");
    return LoggingLevel::None;
}

void SimpleHttpMonitor::SetNetworkLoggingLevel(LoggingLevel level)
{
    static constexpr const char* Names[] = {"None", "Simple", "Deep"};
    OrvantaPlayerPrefs::SetString(NetworkLoggingLevelKey, Names[static_cast<int>(level)]);
}

bool SimpleHttpMonitor::NetworkLoggingToConsole()
{
    return OrvantaPlayerPrefs::GetInt(NetworkLoggingToConsoleKey, 0) != 0;
}

void SimpleHttpMonitor::SetNetworkLoggingToConsole(bool value)
{
    OrvantaPlayerPrefs::SetInt(NetworkLoggingToConsoleKey, value ? 1 : 0);
}

const std::filesystem::path& SimpleHttpMonitor::LogFilename()
{
    if (!_logFilename) {
        std::filesystem::path folder;
        if (auto* world = engine::World::Current())
            folder = world->GetApplication().PersistentDataPath();
        _logFilename = folder / "NetworkLogs" / (FormatTime(UtcNow(), true, "%d-%b-%H-%M-%S") + "-utc-NetworkLog.html");
    }
    return *_logFilename;
}

std::string SimpleHttpMonitor::GetUserIdString()
{
    if (!LoggedInUserId)
        return "UserService not ready";
    const auto id = LoggedInUserId();
    return id ? std::to_string(*id) : "User not logged in yet";
}

bool SimpleHttpMonitor::IsSensitiveRoute(std::string_view route)
{
    const std::string lower = Lower(route.substr(0, route.find('?')));
    if (lower == "users")
        return true;
    // Device open and profile updates carry the session key, passwords and access tokens; the
    // platform sign-ins carry signatures and salts; account recovery carries its secret in the path.
    static constexpr std::string_view Markers[] = {"session", "login", "logout", "password", "purchase", "receipt",
        "store", "payment", "auth", "device/open", "me/profile", "gamecenter", "googleplaygames", "account-recovery"};
    return std::any_of(std::begin(Markers), std::end(Markers),
        [&lower](std::string_view marker) { return lower.find(marker) != std::string::npos; });
}

bool SimpleHttpMonitor::IsSensitive(const NetworkRequest<>& request)
{
    if (IsSensitiveRoute(request.MethodName))
        return true;
    if (const auto* batch = dynamic_cast<const BatchedNetworkRequest*>(&request)) {
        for (const auto& entry : batch->Requests())
            if (entry && IsSensitive(*entry))
                return true;
    }
    return false;
}

std::string SimpleHttpMonitor::EscapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string SimpleHttpMonitor::BodyText(std::span<const std::uint8_t> bytes, bool obfuscated)
{
    std::vector<std::uint8_t> plain(bytes.begin(), bytes.end());
    if (obfuscated && !plain.empty())
        ObfuscatorUtility::Obfuscate(plain, 0, static_cast<std::int32_t>(plain.size()));
    const std::string text(plain.begin(), plain.end());
    // A reply is outside input: deep nesting would overflow the stack of the parser and the dump.
    const auto json = engine::JsonNestingWithin(text, MaxJsonNesting)
        ? nlohmann::json::parse(text, nullptr, false)
        : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!json.is_discarded() && (json.is_object() || json.is_array()))
        return EscapeHtml(json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string hex;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        hex += Hex[plain[i] >> 4];
        hex += Hex[plain[i] & 0x0F];
        hex += (i % 32 == 31) ? '\n' : ' ';
    }
    return hex;
}

void SimpleHttpMonitor::Append(const std::string& text)
{
    std::ofstream out(LogFilename(), std::ios::binary | std::ios::app);
    out << text;
    if (NetworkLoggingToConsole())
        engine::Console::Log(text);
}

void SimpleHttpMonitor::Install()
{
    _level = NetworkLoggingLevel();
    if (_level == LoggingLevel::None) {
        engine::Console::Log("Network logging is disabled use the SetNetworkLoggingLevel debug command and restart the "
                             "game to enable it.");
        return;
    }
    const auto& file = LogFilename();
    engine::Console::Log("Network log path: " + file.string());
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::string head;
    for (const char* line : {"<head><style>", "body { font-family: monospace; }", "span { display: none }",
             "input { display: none }", "input:checked ~ span {  display: block; }",
             "label { padding: 5px; background: #444; border: 1px solid #000; border-radius: 4px; color: #fff; margin: "
             "0 "
             "0 .5rem 0; display: inline-block; }",
             "label:hover { background: #888; }", "label:active { background: #666; }",
             "code { display: block; padding: 1rem; background: #CCC; margin: 0; }", "code pre { margin: 0; }",
             "</style></head>"}) {
        head += line;
        head += '\n';
    }
    if (_level != LoggingLevel::Deep)
        head += R"(<p style="color:red;">Enable deep logging to see the data sent and received</p>)";
    std::ofstream(file, std::ios::binary | std::ios::app) << head;
    // The log holds request and reply bodies: private to the user.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::replace, error);
    StartedConnections().push_back(NetworkService::NetworkRequestStarted().Subscribe(&OnStarted));
    FinishedConnections().push_back(NetworkService::NetworkRequestFinished().Subscribe(&OnFinished));
}

void SimpleHttpMonitor::OnStarted(const NetworkRequestStartedEventArgs& args)
{
    try {
        if (!args.Request)
            return;
        if (IsSensitive(*args.Request)) {
            SkippedRequests().insert(args.Request->Id);
            return;
        }
        const auto& request = *args.Request;
        _timers[request.Id] = MonitoredNetworkRequest {args.Request, RealTime()};
        const std::string id = EscapeHtml(request.Id);
        std::string text = "<p><pre>\n";
        text += "Request <a href=\"#res_" + id + "\" name=\"req_" + id + "\">" + id + "</a>\n";
        text += "Endpoint: /" + EscapeHtml(request.MethodName) + "\n";
        text += "Method: " + wire::EnumToString(request.Method) + "\n";
        text += "Time: " + FormatTime(UtcNow(), false, "%c") + "\n";
        text += "UserId: " + EscapeHtml(GetUserIdString()) + "\n";
        text += "Headers:\n";
        for (const auto& [name, value] : args.Headers)
            text += HeaderLine(name, value);
        if (request.QueryParams) {
            text += "Query Params:\n";
            for (const auto& [name, value] : *request.QueryParams) {
                text += EscapeHtml(name) + ": "
                    + (IsSecretQueryParameter(name) ? std::string(RequestPreparation::MaskedValue) : EscapeHtml(value))
                    + "\n";
            }
        }
        if (_level == LoggingLevel::Deep && request.Content && !request.Content->empty()) {
            text += "<input type=\"checkbox\" id=\"reqdata_" + id + "\">\n";
            text += "<label for=\"reqdata_" + id + "\">Content</label>\n";
            text += "<span><code><pre>" + BodyText(*request.Content, request.Obfuscated()) + "</pre></code></span>\n";
        }
        text += "</pre></p>";
        Append(text);
    } catch (const std::exception& e) {
        LogManager::Instance()
            .GetLogger("SimpleHttpMonitor")
            ->Warn(std::string("Network log entry failed: ") + e.what());
    }
}

void SimpleHttpMonitor::OnFinished(const NetworkRequestFinishedEventArgs& args)
{
    try {
        auto found = _timers.find(args.RequestId);
        if (found == _timers.end()) {
            if (SkippedRequests().erase(args.RequestId) == 0)
                engine::Console::LogWarning("Failed to find timer for HTTP request, won't be able to track...");
            return;
        }
        const MonitoredNetworkRequest monitored = std::move(found->second);
        _timers.erase(found);
        const auto& request = *monitored.Request;
        const std::string id = EscapeHtml(request.Id);
        std::string text = "<p><pre>\n";
        text += "Response <a href=\"#req_" + id + "\" name=\"res_" + id + "\">" + id + "</a>\n";
        text += "Endpoint: /" + EscapeHtml(request.MethodName) + "\n";
        text += "Time: " + FormatTime(UtcNow(), false, "%c") + "\n";
        text += "Elapsed (seconds): " + std::to_string(monitored.Elapsed()) + "\n";
        text += "Status Code: " + std::to_string(args.HttpStatusCode) + "\n";
        text += "Bytes Received: " + std::to_string(args.PayloadLength) + "\n";
        text += "UserId: " + EscapeHtml(GetUserIdString()) + "\n";
        if (request.Headers) {
            text += "Headers:\n";
            for (const auto& [name, value] : *request.Headers)
                text += HeaderLine(name, value);
        }
        if (_level == LoggingLevel::Deep && args.Payload && args.PayloadLength > 0) {
            const auto length
                = std::min<std::size_t>(static_cast<std::size_t>(args.PayloadLength), args.Payload->size());
            text += "<input type=\"checkbox\" id=\"resdata_" + id + "\">\n";
            text += "<label for=\"resdata_" + id + "\">Response</label>\n";
            text += "<span><code><pre>" + BodyText(std::span(*args.Payload).first(length), request.Obfuscated())
                + "</pre></code></span>\n";
        }
        text += "</pre></p>";
        Append(text);
    } catch (const std::exception& e) {
        LogManager::Instance()
            .GetLogger("SimpleHttpMonitor")
            ->Warn(std::string("Network log entry failed: ") + e.what());
    }
}

void SimpleHttpMonitor::RestoreInitialState()
{
    StartedConnections().clear();
    FinishedConnections().clear();
    _timers.clear();
    SkippedRequests().clear();
    _logFilename.reset();
    _level = LoggingLevel::None;
}

} // namespace ruvo

#endif
