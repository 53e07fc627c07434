// Feeds arbitrary replies (status, content type, "Date" header, body) to the reply handling of the
// request queue: the status's network error, the server clock's "Date" reader, and the finishing of
// a typed request, of a scrambled one and of a batch envelope (which splits the reply among its
// entries). Whatever the server sends, every caller must be completed exactly once, with a value or
// an error, and nothing may crash or throw.
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/messages/StringResponse.h"
#include "core/games/GameGetResponse.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "services/network/BatchedNetworkRequest.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/RequestExecution.h"
#include "services/network/ServerDateTime.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace ruvo;

// A minimal body with one optional text as wire field 1, enough to give each request something to
// serialize.
struct EchoRequest : Request {
    std::optional<std::string> Text;
    static constexpr auto WireFields() { return wire::Fields(wire::Field(1, &EchoRequest::Text)); }
};

// The fuzzer calls the entry point many times in one process; the static's initializer runs on the
// first call only, so the serializer and settings are installed once, before a request is built.
void SetUpOnce()
{
    static const bool done = [] {
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
        // Starts from a copy of the current settings so that only the mask changes.
        DeploymentSettings settings = DeploymentSettings::Current();
        settings.ScrambleMask = 0x5A;
        DeploymentSettings::Install(settings);
        return true;
    }();
    (void)done;
}

// Reads the input front to back; missing bytes read as zero.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : _data(data)
        , _size(size)
    { }
    std::uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }
    std::string Text()
    {
        // The length byte gives 0 to 47 characters: a byte of 50 asks for 2. The text is shorter
        // when the input ends first.
        const std::size_t length = Byte() % 48;
        std::string text;
        while (text.size() < length && _at < _size)
            text += static_cast<char>(_data[_at++]);
        return text;
    }
    // Copies what is left without consuming it; an input that is used up gives an empty body.
    Bytes Rest() const { return Bytes(_data + std::min(_at, _size), _data + _size); }

private:
    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _at = 0;
};

// Only the last choice reads from the input, so the bytes that follow shift for that case alone.
std::optional<std::string> ContentType(std::uint8_t choice, Input& input)
{
    switch (choice % 4) {
    case 0:
        return "application/x-protobuf";
    case 1:
        return std::nullopt;
    case 2:
        return "text/html; charset=utf-8";
    default:
        return input.Text();
    }
}

// The callback keeps a reference to the counter, so the counter must outlive the request. It
// counts a value and an error alike, since both arrive as a Response.
template<class T> std::shared_ptr<NetworkRequest<>> Typed(const std::string& route, int& completions, bool obfuscated)
{
    auto body = std::make_shared<EchoRequest>();
    body->Text = "x";
    return NetworkRequestFactory::CreateNetworkRequest<T>(route, HttpMethod::Post, body,
        std::function<void(const Response<T>&)>([&completions](const Response<T>&) { ++completions; }),
        NetworkRequestPriority::High, std::nullopt, std::nullopt, obfuscated);
}

// Hands the reply straight to the request, with no transport between. The local flag is captured
// by reference and tested right after the call, so the finishing has to report back before it
// returns.
void Finish(NetworkRequest<>& request, int status, const std::shared_ptr<const Bytes>& body,
    const std::optional<std::string>& contentType, bool timedOut)
{
    net::HttpReply reply;
    reply.StatusCode = status;
    // With AlwaysOnline false and the device reachable, the error depends on the reply and not on
    // connectivity. The time-out flag is passed separately, so it can be combined with any status.
    ErrorPtr error = RequestExecution::GetNetworkError(&reply, false, true);
    bool finished = false;
    request.NetworkRequestFinished(status, timedOut, 0, body, body ? static_cast<int>(body->size()) : 0, contentType,
        error, [&finished] { finished = true; });
    if (!finished) {
        std::fprintf(stderr, "the finishing never reported back\n");
        std::abort();
    }
}

// Zero means a caller was left waiting, two or more that it was answered again; aborting makes the
// fuzzer report the input.
void RequireOnce(int completions, const char* what)
{
    if (completions != 1) {
        std::fprintf(stderr, "%s: completed %d times\n", what, completions);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetUpOnce();
    Input input(data, size);
    // The remainder gives 0 to 699, which covers status 0 and codes below 100 besides the usual
    // classes.
    const int status = (input.Byte() << 8 | input.Byte()) % 700;
    // One byte serves two purposes: its remainder by 4 picks the content type and bit 0x10 the
    // time-out. For example, 0x13 gives a content type read from the input together with a
    // time-out.
    const std::uint8_t flags = input.Byte();
    const auto contentType = ContentType(flags, input);
    const bool timedOut = (flags & 0x10) != 0;
    (void)ServerClock::UpdateFromDateHeader(input.Text());
    // Taken last, so the body is whatever the earlier reads left over. All three finishings share
    // these same bytes.
    const auto body = std::make_shared<const Bytes>(input.Rest());

    int single = 0;
    // The temporary pointer lives until the end of the full statement, so the request stays alive
    // throughout Finish.
    Finish(*Typed<GameGetResponse>("games/get", single, false), status, body, contentType, timedOut);
    RequireOnce(single, "typed request");

    int scrambled = 0;
    Finish(*Typed<StringResponse>("users/me", scrambled, true), status, body, contentType, timedOut);
    RequireOnce(scrambled, "scrambled request");

    int first = 0;
    int second = 0;
    // The entries expect different response types, so each part of a split reply is handled for
    // its own type.
    std::deque<BatchedNetworkRequest::Entry> entries {
        Typed<StringResponse>("a", first, false), Typed<GameGetResponse>("b", second, false)};
    // The envelope is serialized before it is finished, as in a real exchange where the reply
    // follows the sending; the bytes themselves are not needed.
    auto batch = std::make_shared<BatchedNetworkRequest>(entries);
    (void)batch->SerializeRequest();
    Finish(*batch, status, body, contentType, timedOut);
    // Separate counters matter: one entry completed twice and the other not at all would still add
    // up to two.
    RequireOnce(first, "first batch entry");
    RequireOnce(second, "second batch entry");
    return 0;
}
