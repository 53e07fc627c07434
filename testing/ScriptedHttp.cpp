/*
 * Answers HTTP requests from a script, timed in the world's frames and without a network. Send
 * fixes the reply at once from the answers given for the route, records the request and queues the
 * exchange; Deliver, hooked to the Input phase, hands due replies to their completions. The queue
 * and the client share each Call, which is how Deliver learns of an abort.
 */
#include "testing/ScriptedHttp.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace ruvo::testing {

// The client may keep this handle longer than its owner lives; Detach cuts the link so that a late
// Abort does not reach a destroyed ScriptedHttp.
class ScriptedHttp::Call final : public net::IHttpCall {
public:
    Call(ScriptedHttp& owner, std::size_t index)
        : _owner(&owner)
        , _index(index)
    { }
    void Abort() override
    {
        if (Done)
            return;
        Aborted = true;
        Done = true;
        if (_owner)
            _owner->_sent[_index].Aborted = true;
    }
    bool IsDone() const override { return Done; }
    std::int64_t BytesSent() const override { return Done ? SentBytes : 0; }
    std::int64_t BytesReceived() const override { return ReceivedBytes; }
    void Detach() { _owner = nullptr; }

    bool Done = false;
    bool Aborted = false;
    std::int64_t SentBytes = 0;
    std::int64_t ReceivedBytes = 0;

private:
    ScriptedHttp* _owner;
    std::size_t _index;
};

ScriptedHttp::ScriptedHttp(engine::World& world, std::string baseUrl)
    : _world(world)
    , _baseUrl(std::move(baseUrl))
{
    _default.StatusCode = 404;
    _hook = _world.AddPhaseHook(engine::FramePhase::Input, [this] { Deliver(); });
}

ScriptedHttp::~ScriptedHttp()
{
    for (auto& pending : _pending)
        pending.Exchange->Detach();
}

ScriptedHttp::Answer ScriptedHttp::Protobuf(std::vector<std::uint8_t> body, int statusCode)
{
    Answer answer;
    answer.StatusCode = statusCode;
    answer.Headers = {{"Content-Type", "application/x-protobuf"}};
    answer.Body = std::move(body);
    return answer;
}

ScriptedHttp::Answer ScriptedHttp::TransportFailure()
{
    Answer answer;
    answer.StatusCode = 0;
    answer.NetworkError = true;
    return answer;
}

void ScriptedHttp::On(const std::string& route, Answer answer)
{
    _answers[route].push_back(std::move(answer));
}

std::size_t ScriptedHttp::CountFor(const std::string& route) const
{
    return static_cast<std::size_t>(
        std::count_if(_sent.begin(), _sent.end(), [&](const Sent& sent) { return sent.Route == route; }));
}

// An aborted call is Done at once, though it sits in _pending until the next Deliver; a hanging
// one counts until it is aborted.
std::size_t ScriptedHttp::InFlight() const
{
    return static_cast<std::size_t>(std::count_if(
        _pending.begin(), _pending.end(), [](const Pending& pending) { return !pending.Exchange->Done; }));
}

// Cuts the base URL and the query, then decodes percent escapes: the base plus "/items%2F7?x=1"
// gives "items/7". The query goes first, so an encoded %3F in the path survives as '?'. A
// malformed escape such as "%G1" is copied as it stands.
std::string ScriptedHttp::RouteOf(const std::string& url) const
{
    std::string rest = url;
    if (rest.rfind(_baseUrl + "/", 0) == 0)
        rest = rest.substr(_baseUrl.size() + 1);
    rest = rest.substr(0, rest.find('?'));
    // Scripts name routes as requests do; the client sends them percent-encoded as a path.
    std::string route;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            route += static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            route += rest[i];
        }
    }
    return route;
}

std::shared_ptr<net::IHttpCall> ScriptedHttp::Send(net::HttpRequestMessage request, Completion onDone)
{
    const std::string route = RouteOf(request.Url);
    Answer answer = _default;
    if (auto it = _answers.find(route); it != _answers.end() && !it->second.empty()) {
        answer = it->second.front();
        // The last answer stays and repeats: with A and B scripted, three sends get A, B, B.
        if (it->second.size() > 1)
            it->second.pop_front();
    }
    const std::int64_t bodySize = request.Body ? static_cast<std::int64_t>(request.Body->size()) : 0;
    net::HttpReply reply;
    reply.StatusCode = answer.StatusCode;
    reply.Headers = answer.Headers;
    reply.Body = answer.Body;
    reply.NetworkError = answer.NetworkError;
    reply.Failure = answer.NetworkError ? net::NetworkFailure::Other : net::NetworkFailure::None;
    reply.ErrorText = answer.NetworkError ? "scripted transport failure" : "";
    reply.BytesSent = bodySize;
    if (_replyHook)
        _replyHook(request, reply);
    _sent.push_back({std::move(request), route, _world.GetTime().FrameCount(), false});

    auto call = std::make_shared<Call>(*this, _sent.size() - 1);
    call->SentBytes = bodySize;
    Pending pending;
    pending.Exchange = call;
    // At least one frame, so the completion does not run inside Send: sent in frame 10, a delay of
    // 0 or 1 is due in frame 11, a delay of 3 in frame 13.
    pending.DueFrame = _world.GetTime().FrameCount() + std::max(1, answer.DelayFrames);
    pending.Reply = std::move(reply);
    pending.OnDone = std::move(onDone);
    pending.Hang = answer.Hang;
    _pending.push_back(std::move(pending));
    return call;
}

void ScriptedHttp::Deliver()
{
    const std::int64_t frame = _world.GetTime().FrameCount();
    // Due exchanges are moved out before completions run, since a completion may call Send, which
    // appends to _pending and would upset the loop over it.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->Exchange->Aborted) {
            it = _pending.erase(it);
        } else if (!it->Hang && it->DueFrame <= frame) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& pending : due) {
        // Settled before OnDone, so the completion sees a finished call; the size is read before
        // the body is moved away.
        pending.Exchange->Done = true;
        pending.Exchange->ReceivedBytes = static_cast<std::int64_t>(pending.Reply.Body.size());
        pending.Exchange->Detach();
        pending.OnDone(std::move(pending.Reply));
    }
}

} // namespace ruvo::testing
