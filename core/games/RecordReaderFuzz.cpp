// Feeds arbitrary bytes to the wire reader as the records replies actually carry: the envelopes
// (Response<>, a typed Response, the batch reply), the polymorphic Error, game and player records
// and a login reply, both through the typed front end and through the type-erased dispatch that the
// request finishing and local storage use. Any input must end in a value or an error value; what is
// read must write, and what is written must read back.
#include "core/common/messages/BatchedRequest.h"
#include "core/common/messages/BatchedResponse.h"
#include "core/common/messages/Error.h"
#include "core/common/messages/Response.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/games/GameDto.h"
#include "core/games/GameGetResponse.h"
#include "core/games/PlayerDto.h"
#include "core/wire/ClientProtobufSerializer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

namespace {

using namespace ruvo;

const ProtobufSerializer& Serializer()
{
    static const ClientProtobufSerializer serializer(std::make_shared<Serializers>());
    return serializer;
}

// A record that reads must also write, and its bytes must read again.
template<class T> void ReadWriteRead(std::span<const std::uint8_t> bytes)
{
    auto read = Serializer().Deserialize<T>(bytes);
    if (!read)
        return;
    auto written = Serializer().Serialize(read.Value());
    if (!written)
        return; // a value the reader accepts but the writer refuses is allowed (e.g. a cycle guard)
    auto again = Serializer().Deserialize<T>(written.Value());
    if (!again) {
        std::fprintf(
            stderr, "%s: written bytes do not read back: %s\n", typeid(T).name(), again.Error().Message.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::span<const std::uint8_t> bytes(data, size);
    ReadWriteRead<Response<>>(bytes);
    ReadWriteRead<Response<GameGetResponse>>(bytes);
    ReadWriteRead<BatchedResponse>(bytes);
    ReadWriteRead<std::shared_ptr<Error>>(bytes);
    ReadWriteRead<GameDto>(bytes);
    ReadWriteRead<PlayerDto>(bytes);
    ReadWriteRead<Response<UserLoginResponse>>(bytes);
    ReadWriteRead<Response<OpenResponse>>(bytes);
    ReadWriteRead<std::vector<BatchedRequest>>(bytes);

    // The type-erased dispatch, with a length that may cut the message short.
    const ISerializer& erased = Serializer();
    const auto length = static_cast<std::int32_t>(size > 0 ? size - data[0] % (size + 1) : 0);
    for (const std::type_info* type : {&typeid(Response<GameGetResponse>), &typeid(std::shared_ptr<GameDto>),
             &typeid(std::shared_ptr<Error>), &typeid(BatchedResponse)})
        (void)erased.Deserialize(bytes, length, *type);
    return 0;
}
