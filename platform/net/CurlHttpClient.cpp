#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace ruvo::net {

namespace {

void EnsureCurlGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl could not be initialised");
    });
}

bool IsKnownVerb(std::string_view method)
{
    static constexpr std::array<std::string_view, 6> verbs {"GET", "HEAD", "POST", "PUT", "DELETE", "PATCH"};
    return std::find(verbs.begin(), verbs.end(), method) != verbs.end();
}

// The URL arrives escaped; anything outside visible ASCII means it was not, and could change what the
// request line says.
bool IsSafeUrl(std::string_view url)
{
    return !url.empty() && std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

bool IsSafeHeader(std::string_view name, std::string_view value)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (c <= 0x20 || c >= 0x7F || c == ':')
            return false;
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

struct CurlHttpCallState {
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    std::optional<std::vector<std::uint8_t>> Body;
    std::unique_ptr<BoundedReceiveBuffer> OwnBuffer; // Send: the reply body collects here
    std::weak_ptr<IReceiveBuffer> Receiver; // Start: the caller's buffer
    std::size_t MaxReplyBytes = 0;

    int Status = 0;
    HttpHeaderList ReplyHeaders;
    std::optional<std::uint64_t> ContentLength;
    std::int64_t Sent = 0;
    std::int64_t Received = 0; // header and body bytes: any of them is progress
    std::uint64_t BodyReceived = 0;

    bool InMulti = false;
    bool Done = false;
    bool Aborted = false;
    bool TooLarge = false;
    bool ReceiverRefused = false;
    std::optional<std::string> Refusal; // refused before sending
    IHttpTransport::Completion OnDone;
    std::array<char, CURL_ERROR_SIZE> ErrorBuffer {};
    std::weak_ptr<void> Owner; // the client's Impl, for Abort

    ~CurlHttpCallState() { Release(); }

    // The buffer for the next chunk; held only for that chunk.
    std::shared_ptr<IReceiveBuffer> Sink()
    {
        if (OwnBuffer)
            return std::shared_ptr<IReceiveBuffer>(std::shared_ptr<void>(), OwnBuffer.get());
        return Receiver.lock();
    }

    void Release()
    {
        if (Easy) {
            curl_easy_cleanup(Easy);
            Easy = nullptr;
        }
        if (Headers) {
            curl_slist_free_all(Headers);
            Headers = nullptr;
        }
    }
};

// The wait of a frame loop without a display goes through curl_multi_poll, so that it ends as soon as a
// socket of an exchange is ready; a post for the main thread interrupts it with curl_multi_wakeup. The
// world may call Wake from another thread after the client is gone: the multi handle is then forgotten
// under the lock first.
class CurlIdleWaiter final : public engine::IdleWaiter {
public:
    explicit CurlIdleWaiter(CURLM* multi)
        : _multi(multi)
    { }
    void Wait(std::chrono::nanoseconds duration) override
    {
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
        std::lock_guard lock(_mutex);
        if (_multi && milliseconds > 0)
            curl_multi_poll(
                _multi, nullptr, 0, static_cast<int>(std::min<std::int64_t>(milliseconds, 60'000)), nullptr);
    }
    void Wake() override
    {
        std::lock_guard lock(_wakeMutex);
        if (_wakeMulti)
            curl_multi_wakeup(_wakeMulti);
    }
    void Forget()
    {
        std::lock_guard wake(_wakeMutex);
        std::lock_guard lock(_mutex);
        _multi = nullptr;
        _wakeMulti = nullptr;
    }

private:
    // Two locks: a Wake from another thread must not wait for the Wait it is meant to end.
    std::mutex _mutex;
    CURLM* _multi;
    std::mutex _wakeMutex;
    CURLM* _wakeMulti = _multi;
};

struct CurlHttpClient::Impl {
    // Easy handles kept for the next exchanges: a handle is reset (every option back to its default)
    // rather than made anew, which spares each request libcurl's allocation and set-up of a transfer.
    static constexpr std::size_t MaxIdleHandles = 8;

    CURLM* Multi = nullptr;
    CurlHttpClientOptions Options;
    std::vector<std::shared_ptr<CurlHttpCallState>> Active;
    // Exchanges that ended outside Poll (refused before sending): their completions run at the next Poll,
    // never inside Send.
    std::vector<std::shared_ptr<CurlHttpCallState>> Ended;
    std::vector<CURL*> Idle;
    std::shared_ptr<CurlIdleWaiter> IdleWaiter;

    ~Impl()
    {
        if (IdleWaiter)
            IdleWaiter->Forget();
        for (auto& state : Active)
            Detach(*state);
        for (CURL* easy : Idle)
            curl_easy_cleanup(easy);
        if (Multi)
            curl_multi_cleanup(Multi);
    }

    void Detach(CurlHttpCallState& state)
    {
        if (state.InMulti) {
            curl_multi_remove_handle(Multi, state.Easy);
            state.InMulti = false;
        }
        if (state.Easy && Idle.size() < MaxIdleHandles) {
            curl_easy_reset(state.Easy);
            Idle.push_back(std::exchange(state.Easy, nullptr));
        }
        state.Release();
    }
};

namespace {

using State = CurlHttpCallState;

std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& state = *static_cast<State*>(user);
    const std::size_t length = size * count;
    state.Received += static_cast<std::int64_t>(length);
    std::string_view line(data, length);
    if (line.starts_with("HTTP/")) {
        // A new status line: an interim reply (100 Continue) came before, or this is the only one.
        state.ReplyHeaders.clear();
        state.ReplyHeaders.reserve(8); // a usual reply's headers, without regrowing the list line by line
        state.ContentLength.reset();
        const auto space = line.find(' ');
        int status = 0;
        if (space != std::string_view::npos) {
            const auto digits = line.substr(space + 1, 3);
            std::from_chars(digits.data(), digits.data() + digits.size(), status);
        }
        state.Status = status;
        return length;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return length; // the blank line that ends the headers, or a malformed line
    std::string_view name = Trim(line.substr(0, colon));
    std::string_view value = Trim(line.substr(colon + 1));
    if (state.Status >= 200 && EqualsIgnoreCase(name, "Content-Length")) {
        std::uint64_t announced = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), announced);
        if (error != std::errc() || end != value.data() + value.size() || announced > state.MaxReplyBytes) {
            state.TooLarge = error == std::errc::result_out_of_range || announced > state.MaxReplyBytes;
            if (state.TooLarge)
                return 0; // stops the transfer before a byte of the body is kept
        } else {
            state.ContentLength = announced;
            auto sink = state.Sink();
            if (sink && !sink->ExpectLength(announced)) {
                state.ReceiverRefused = true;
                return 0;
            }
        }
    }
    state.ReplyHeaders.emplace_back(std::string(name), std::string(value));
    return length;
}

std::size_t OnBodyChunk(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& state = *static_cast<State*>(user);
    const std::size_t length = size * count;
    state.Received += static_cast<std::int64_t>(length);
    if (length > state.MaxReplyBytes - std::min<std::uint64_t>(state.BodyReceived, state.MaxReplyBytes)) {
        state.TooLarge = true;
        return 0;
    }
    state.BodyReceived += length;
    auto sink = state.Sink();
    if (!sink) {
        // The caller gave up its buffer: nobody will read this reply.
        state.ReceiverRefused = true;
        return 0;
    }
    if (!sink->Append({reinterpret_cast<const std::uint8_t*>(data), length})) {
        state.ReceiverRefused = true;
        return 0;
    }
    return length;
}

int OnTransferProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto& state = *static_cast<State*>(user);
    state.Sent = std::max<std::int64_t>(state.Sent, uploaded);
    return 0;
}

// `idle`: the client's kept easy handles, one of which is taken when there is any.
// The request's body moves into the state, which holds it for curl while the exchange runs.
std::optional<std::string> Configure(
    State& state, HttpRequestMessage& request, const CurlHttpClientOptions& options, std::vector<CURL*>& idle)
{
    if (!IsKnownVerb(request.Method))
        return "refused request: unknown method";
    if (!IsSafeUrl(request.Url))
        return "refused request: URL holds characters that must be escaped";
    for (const auto& [name, value] : request.Headers)
        if (!IsSafeHeader(name, value))
            return "refused request: a header name or value is not sendable";

    CURL* easy = nullptr;
    if (idle.empty()) {
        easy = curl_easy_init();
    } else {
        easy = idle.back();
        idle.pop_back();
    }
    if (!easy)
        return "libcurl could not create a transfer";
    state.Easy = easy;

    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (options.TrustedCertificatesPem) {
        curl_blob blob {const_cast<char*>(options.TrustedCertificatesPem->data()),
            options.TrustedCertificatesPem->size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.ErrorBuffer.data());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &state);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBodyChunk);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnTransferProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    const bool hasBody = request.Body.has_value();
    state.Body = std::move(request.Body);
    if (request.Method == "GET" && !hasBody) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.Method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // Any verb with a body, and POST, PUT, DELETE and PATCH without one: the body is sent as it is
        // (curl neither copies nor converts it), and an absent body is sent as an empty one only for
        // the verbs that curl would otherwise send as GET.
        static const std::vector<std::uint8_t> none;
        const auto& bytes = hasBody ? *state.Body : none;
        if (hasBody || request.Method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, bytes.data());
        }
        if (request.Method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    }

    bool hasContentType = false;
    bool hasExpect = false;
    auto append = [&state](const char* line) {
        curl_slist* next = curl_slist_append(state.Headers, line);
        if (!next)
            return false;
        state.Headers = next;
        return true;
    };
    std::string line; // one buffer for every line: curl copies each
    for (const auto& [name, value] : request.Headers) {
        hasContentType = hasContentType || EqualsIgnoreCase(name, "Content-Type");
        hasExpect = hasExpect || EqualsIgnoreCase(name, "Expect");
        // "Name;" is curl's form for a header with an empty value ("Name:" would remove the header).
        line.assign(name);
        if (value.empty()) {
            line += ';';
        } else {
            line += ": ";
            line += value;
        }
        if (!append(line.c_str()))
            return "libcurl could not hold the headers";
    }
    // The body is raw bytes: curl must not label it as a form.
    if (!hasContentType && !append("Content-Type:"))
        return "libcurl could not hold the headers";
    if (!hasExpect && !append(request.ExpectContinue && hasBody ? "Expect: 100-continue" : "Expect:"))
        return "libcurl could not hold the headers";
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.Headers);
    return std::nullopt;
}

NetworkFailure FailureOf(CURLcode result)
{
    switch (result) {
    case CURLE_COULDNT_CONNECT:
        return NetworkFailure::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
        return NetworkFailure::HostNotFound;
    case CURLE_SSL_CONNECT_ERROR:
        return NetworkFailure::TlsHandshake;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return NetworkFailure::UntrustedPeer;
    case CURLE_GOT_NOTHING:
        return NetworkFailure::NoReply;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return NetworkFailure::Reset;
    case CURLE_OPERATION_TIMEDOUT:
        return NetworkFailure::TimedOut;
    default:
        return NetworkFailure::Other;
    }
}

HttpReply MakeReply(State& state, CURLcode result)
{
    HttpReply reply;
    reply.StatusCode = state.Status;
    reply.Headers = state.ReplyHeaders;
    reply.BytesSent = state.Sent;
    if (state.Easy) {
        long code = 0;
        if (curl_easy_getinfo(state.Easy, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code > 0)
            reply.StatusCode = static_cast<int>(code);
        curl_off_t uploaded = 0;
        if (curl_easy_getinfo(state.Easy, CURLINFO_SIZE_UPLOAD_T, &uploaded) == CURLE_OK)
            reply.BytesSent = std::max<std::int64_t>(reply.BytesSent, uploaded);
    }
    if (state.Refusal) {
        reply.NetworkError = true;
        reply.Failure = NetworkFailure::Other;
        reply.ErrorText = *state.Refusal;
    } else if (state.TooLarge) {
        reply.NetworkError = true;
        reply.Failure = NetworkFailure::Other;
        reply.ErrorText = std::string(ReplyTooLargeError);
    } else if (state.ReceiverRefused) {
        reply.NetworkError = true;
        reply.Failure = NetworkFailure::Other;
        reply.ErrorText = "the receive buffer refused the reply";
    } else if (result != CURLE_OK) {
        reply.NetworkError = true;
        reply.Failure = FailureOf(result);
        // curl's text names the failure (host, TLS verification), never the request's headers or body.
        reply.ErrorText = state.ErrorBuffer[0] ? std::string(state.ErrorBuffer.data()) : curl_easy_strerror(result);
    }
    if (state.OwnBuffer && !reply.NetworkError)
        reply.Body = state.OwnBuffer->Take();
    return reply;
}

} // namespace

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options)
    : _impl(std::make_shared<Impl>())
{
    EnsureCurlGlobalInit();
    _impl->Options = std::move(options);
    _impl->Multi = curl_multi_init();
    if (!_impl->Multi)
        throw std::runtime_error("libcurl could not create a multi handle");
}

CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<IHttpCall> CurlHttpClient::Send(HttpRequestMessage request, Completion onDone)
{
    auto state = std::make_shared<State>();
    state->OwnBuffer = std::make_unique<BoundedReceiveBuffer>(_impl->Options.MaxReplyBytes);
    return Begin(std::move(state), std::move(request), std::move(onDone));
}

std::shared_ptr<CurlHttpCall> CurlHttpClient::Start(
    HttpRequestMessage request, std::weak_ptr<IReceiveBuffer> receiver, Completion onDone)
{
    auto state = std::make_shared<State>();
    state->Receiver = std::move(receiver);
    return Begin(std::move(state), std::move(request), std::move(onDone));
}

std::shared_ptr<CurlHttpCall> CurlHttpClient::Begin(
    std::shared_ptr<CurlHttpCallState> state, HttpRequestMessage request, Completion onDone)
{
    state->OnDone = std::move(onDone);
    state->MaxReplyBytes = _impl->Options.MaxReplyBytes;
    state->Owner = _impl;
    state->Refusal = Configure(*state, request, _impl->Options, _impl->Idle);
    if (!state->Refusal) {
        if (curl_multi_add_handle(_impl->Multi, state->Easy) == CURLM_OK) {
            state->InMulti = true;
            _impl->Active.push_back(state);
            // The request leaves now (on a kept-alive connection; a new one starts connecting), so
            // that a prompt reply is there for the next poll instead of the request only going out
            // then. Completions are still delivered by Poll alone.
            int running = 0;
            curl_multi_perform(_impl->Multi, &running);
            return std::shared_ptr<CurlHttpCall>(new CurlHttpCall(state));
        }
        state->Refusal = "libcurl could not start the transfer";
    }
    state->Release();
    _impl->Ended.push_back(state);
    return std::shared_ptr<CurlHttpCall>(new CurlHttpCall(state));
}

void CurlHttpClient::Poll(std::chrono::milliseconds waitForActivity)
{
    auto impl = _impl; // a completion may drop the client
    if (!impl->Active.empty()) {
        if (waitForActivity.count() > 0)
            curl_multi_poll(impl->Multi, nullptr, 0, static_cast<int>(waitForActivity.count()), nullptr);
        int running = 0;
        curl_multi_perform(impl->Multi, &running);
    }

    std::vector<std::pair<std::shared_ptr<State>, HttpReply>> ended;
    for (auto& state : std::exchange(impl->Ended, {})) {
        state->Done = true;
        ended.emplace_back(state, MakeReply(*state, CURLE_OK));
    }
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(impl->Multi, &remaining)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        State* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        auto found = std::find_if(
            impl->Active.begin(), impl->Active.end(), [raw](const auto& state) { return state.get() == raw; });
        if (found == impl->Active.end())
            continue;
        auto state = *found;
        impl->Active.erase(found);
        const CURLcode result = message->data.result;
        HttpReply reply = MakeReply(*state, result);
        impl->Detach(*state);
        state->Done = true;
        ended.emplace_back(std::move(state), std::move(reply));
    }
    for (auto& [state, reply] : ended) {
        // An earlier completion of this batch may have aborted it.
        if (state->Aborted)
            continue;
        auto onDone = std::exchange(state->OnDone, {});
        if (onDone)
            onDone(std::move(reply));
    }
}

engine::PhaseHook CurlHttpClient::PollEachFrame(engine::World& world)
{
    if (!_impl->IdleWaiter)
        _impl->IdleWaiter = std::make_shared<CurlIdleWaiter>(_impl->Multi);
    world.SetIdleWaiter(_impl->IdleWaiter);
    return world.AddPhaseHook(engine::FramePhase::Input, [weak = std::weak_ptr<Impl>(_impl), this] {
        if (!weak.expired())
            Poll();
    });
}

void CurlHttpClient::WaitForActivity(std::chrono::milliseconds wait)
{
    if (!_impl->Active.empty() && wait.count() > 0)
        curl_multi_poll(_impl->Multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
}

std::size_t CurlHttpClient::ActiveCount() const
{
    return _impl->Active.size();
}

CurlHttpCall::CurlHttpCall(std::shared_ptr<CurlHttpCallState> state)
    : _state(std::move(state))
{ }

CurlHttpCall::~CurlHttpCall() = default;

void CurlHttpCall::Abort()
{
    auto& state = *_state;
    if (state.Aborted)
        return;
    state.Aborted = true;
    state.OnDone = {};
    if (auto impl = std::static_pointer_cast<CurlHttpClient::Impl>(state.Owner.lock())) {
        std::erase_if(impl->Active, [this](const auto& active) { return active == _state; });
        impl->Detach(state);
    }
}

bool CurlHttpCall::IsDone() const
{
    return _state->Done || _state->Aborted;
}

std::int64_t CurlHttpCall::BytesSent() const
{
    return _state->Sent;
}

std::int64_t CurlHttpCall::BytesReceived() const
{
    return _state->Received;
}

int CurlHttpCall::StatusCode() const
{
    return _state->Status;
}

std::optional<std::string> CurlHttpCall::ResponseHeader(std::string_view name) const
{
    return FindHeader(_state->ReplyHeaders, name);
}

float CurlHttpCall::DownloadProgress() const
{
    if (_state->Done)
        return 1.0F;
    if (!_state->ContentLength || *_state->ContentLength == 0)
        return 0.0F;
    return static_cast<float>(static_cast<double>(_state->BodyReceived) / static_cast<double>(*_state->ContentLength));
}

} // namespace ruvo::net
