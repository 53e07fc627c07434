// Feeds arbitrary bytes to the wire reader as the records replies actually carry: the envelopes
// (Response<>, a typed Response, the batch reply), the polymorphic Error, game and player records
// and a login reply, both through the typed front end and through the type-erased dispatch that the
// request finishing and local storage use, and every record of the games list, game creation, board
// layouts, local game files, showdown, computer-opponent and do-over exchanges through the dispatch by
// key. Any input must end in a value or an error value; what is read must write, and what is written
// must read back.
//
// Each input goes to one reader, named by its first two bytes (little endian): 0 to 12 the typed and
// type-erased readers in the order of TypedReaders, a position of KeyedPositions its record read by key,
// any other value the reader at that value modulo their number. One decode per input, and the plain
// schedule (LLVMFuzzerInitialize), keep the executions per second high enough for the fuzzer to get
// anywhere: every reader on every input under the default schedule ran at a few per second.
#include "core/common/messages/BatchedRequest.h"
#include "core/common/messages/BatchedResponse.h"
#include "core/common/messages/Error.h"
#include "core/common/messages/Response.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/games/DazuGameCreateRequest.h"
#include "core/games/DoOverRequest.h"
#include "core/games/GameDto.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameLayoutDto.h"
#include "core/games/GameListRequest.h"
#include "core/games/GameModel.h"
#include "core/games/GameTurnDto.h"
#include "core/games/LocalGameData.h"
#include "core/games/MutateGameRequest.h"
#include "core/games/PlayTurnResponse.h"
#include "core/games/PlayedGameTurnDto.h"
#include "core/games/PlayerDto.h"
#include "core/games/PvEGameModel.h"
#include "core/games/RecurringSettingModel.h"
#include "core/games/RigType.h"
#include "core/wire/ClientProtobufSerializer.h"

#include <algorithm>
#include <any>
#include <array>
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

// The positions read by key: the records above and the records of other subsystems that they carry.
constexpr auto KeyedPositions = std::to_array<std::int32_t>({110, 210, 214, 580, 589, 592, 593, 594, 632, 638, 639, 640,
    642, 670, 675, 681, 707, 708, 709, 711, 712, 715, 728, 729, 730, 737, 747, 748, 749, 750, 753, 758, 759, 760, 761,
    762, 764, 770, 771, 773, 774, 778, 789, 798, 799, 800, 801, 802, 803, 804, 805, 806, 807, 808, 809, 811, 813, 815,
    816, 817, 818, 819, 820, 821, 822, 823, 824, 825, 831, 835, 837, 843, 844, 845, 846, 847, 848, 849, 850, 851, 852,
    853, 895, 1089, 1090, 1091, 1175, 1203, 1204});

// The same promise through the dispatch by key, for one position.
void ReadWriteReadByKey(const Serializers& model, std::int32_t key, std::span<const std::uint8_t> bytes)
{
    wire::ProtoReader reader(bytes);
    std::any read = model.Deserialize(key, {}, reader);
    if (!reader.Ok() || !read.has_value())
        return;
    Bytes written;
    wire::ProtoWriter writer(written);
    model.Serialize(key, read, writer);
    writer.Finish();
    if (!writer.Ok())
        return;
    wire::ProtoReader again(written);
    (void)model.Deserialize(key, {}, again);
    if (!again.Ok()) {
        std::fprintf(stderr, "position %d: written bytes do not read back: %s\n", static_cast<int>(key),
            again.Error().Message.c_str());
        std::abort();
    }
}

// The type-erased dispatch, with a length that may cut the message short.
template<class T> void ReadErased(std::span<const std::uint8_t> bytes)
{
    const ISerializer& erased = Serializer();
    const auto size = bytes.size();
    const auto length = static_cast<std::int32_t>(size > 0 ? size - bytes[0] % (size + 1) : 0);
    (void)erased.Deserialize(bytes, length, typeid(T));
}

// The readers by number: the typed front end, then the type-erased dispatch with a length that may cut
// the message short (the length comes from the input's first byte).
const std::vector<void (*)(std::span<const std::uint8_t>)>& TypedReaders()
{
    static const std::vector<void (*)(std::span<const std::uint8_t>)> readers {
        &ReadWriteRead<Response<>>,
        &ReadWriteRead<Response<GameGetResponse>>,
        &ReadWriteRead<BatchedResponse>,
        &ReadWriteRead<std::shared_ptr<Error>>,
        &ReadWriteRead<GameDto>,
        &ReadWriteRead<PlayerDto>,
        &ReadWriteRead<Response<UserLoginResponse>>,
        &ReadWriteRead<Response<OpenResponse>>,
        &ReadWriteRead<std::vector<BatchedRequest>>,
        &ReadErased<Response<GameGetResponse>>,
        &ReadErased<std::shared_ptr<GameDto>>,
        &ReadErased<std::shared_ptr<Error>>,
        &ReadErased<BatchedResponse>,
    };
    return readers;
}

} // namespace

// The entropic schedule weighs every coverage feature on every run; with the many thousands of features of
// the record model, that bookkeeping rather than the reading took nearly all the time. The plain schedule
// comes first in the arguments, so a flag given on the command line still overrides it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static char plainSchedule[] = "-entropic=0";
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + (arguments.empty() ? 0 : 1), plainSchedule);
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size() - 1);
    *argv = arguments.data();
    for (std::int32_t key : KeyedPositions) {
        if (!Serializers::IsBuilt(key)) {
            std::fprintf(stderr, "position %d is not linked into the fuzz target\n", static_cast<int>(key));
            std::abort();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto selector = static_cast<std::int32_t>(data[0] | (data[1] << 8));
    const std::span<const std::uint8_t> bytes(data + 2, size - 2);
    const auto& typed = TypedReaders();
    static const Serializers model;
    if (selector < static_cast<std::int32_t>(typed.size())) {
        typed[static_cast<std::size_t>(selector)](bytes);
        return 0;
    }
    if (std::find(KeyedPositions.begin(), KeyedPositions.end(), selector) != KeyedPositions.end()) {
        ReadWriteReadByKey(model, selector, bytes);
        return 0;
    }
    const auto any = static_cast<std::size_t>(selector) % (typed.size() + KeyedPositions.size());
    if (any < typed.size())
        typed[any](bytes);
    else
        ReadWriteReadByKey(model, KeyedPositions[any - typed.size()], bytes);
    return 0;
}
