#pragma once

// A scripted HTTP exchange for unit tests: an IHttpTransport that answers by route with a status,
// headers and body, records every request it was sent, can delay a reply by a number of frames, fail
// with a transport error, or never answer. Replies are delivered in the Input phase of the frame they
// are due in, so a request sent in frame n with a delay of d frames completes in frame n + d. Aborted
// calls are never answered. Main thread.

#include "platform/engine/World.h"
#include "platform/net/HttpTransport.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::testing {

class ScriptedHttp final : public net::IHttpTransport {
public:
    struct Answer {
        int StatusCode = 200;
        net::HttpHeaderList Headers;
        std::vector<std::uint8_t> Body;
        bool NetworkError = false;
        // Frames until the reply arrives (at least 1).
        int DelayFrames = 1;
        // Never answer.
        bool Hang = false;
    };

    struct Sent {
        net::HttpRequestMessage Request;
        // The URL between the base URL's "/" and the query string, percent-decoded (the request's route).
        std::string Route;
        std::int64_t Frame = 0;
        bool Aborted = false;
    };

    ScriptedHttp(engine::World& world, std::string baseUrl);
    ~ScriptedHttp() override;

    // A reply with the Protocol Buffers content type.
    static Answer Protobuf(std::vector<std::uint8_t> body, int statusCode = 200);
    static Answer TransportFailure();

    // Queues an answer for the route; queued answers are used in order and the last one repeats.
    void On(const std::string& route, Answer answer);
    // Replaces whatever the route was scripted with.
    void Set(const std::string& route, Answer answer)
    {
        _answers[route].clear();
        On(route, std::move(answer));
    }
    // The answer to a route without a script (default: 404 with no body).
    void SetDefault(Answer answer) { _default = std::move(answer); }
    // Runs on every reply before it is queued, with the request it answers (to sign it, say).
    using ReplyHook = std::function<void(const net::HttpRequestMessage& request, net::HttpReply& reply)>;
    void SetReplyHook(ReplyHook hook) { _replyHook = std::move(hook); }

    const std::vector<Sent>& Requests() const { return _sent; }
    // Requests sent to one route.
    std::size_t CountFor(const std::string& route) const;
    // Calls that have neither been answered nor aborted.
    std::size_t InFlight() const;

    std::shared_ptr<net::IHttpCall> Send(net::HttpRequestMessage request, Completion onDone) override;

private:
    class Call;
    struct Pending {
        std::shared_ptr<Call> Exchange;
        std::int64_t DueFrame = 0;
        net::HttpReply Reply;
        Completion OnDone;
        bool Hang = false;
    };

    void Deliver();
    std::string RouteOf(const std::string& url) const;

    engine::World& _world;
    std::string _baseUrl;
    std::map<std::string, std::deque<Answer>> _answers;
    Answer _default;
    ReplyHook _replyHook;
    std::vector<Sent> _sent;
    std::vector<Pending> _pending;
    engine::PhaseHook _hook;
};

} // namespace ruvo::testing
