#include "services/network/OfflineResponseProvider.h"

#include "services/network/GameTitleChoice.h"
#include "services/network/NetworkTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ruvo {
namespace {

using namespace nettest;

class OfflineResponses : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        OfflineResponseProvider::RestoreInitialState();
        OfflineResponseProvider::Initialize(nullptr);
    }
    void TearDown() override
    {
        OfflineResponseProvider::RestoreInitialState();
        NetworkServiceFixture::TearDown();
    }

    static void FeatureOn(bool on)
    {
        OfflineResponseProvider::SetOfflineFeatureCheck([on] { return on; });
    }

    static std::shared_ptr<Response<StringResponse>> Answer(const std::string& route)
    {
        std::shared_ptr<Response<StringResponse>> received;
        int calls = 0;
        OfflineResponseProvider::GetResponse<StringResponse>(
            route, [&](std::shared_ptr<Response<StringResponse>> response) {
                ++calls;
                received = std::move(response);
            });
        EXPECT_EQ(calls, 1) << "answered at once";
        return received;
    }

    static void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::optional<std::string> BakedValue(const std::string& route)
    {
        std::ifstream in(OfflineResponseProvider::GetBakedResponseFilename(route), std::ios::binary);
        if (!in)
            return std::nullopt;
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto parsed = Protobuf().Deserialize<Response<StringResponse>>(bytes);
        if (!parsed || !parsed.Value().Data)
            return std::nullopt;
        return parsed.Value().Data->Value;
    }
};

TEST_F(OfflineResponses, BakedFileNamesStayOneNameInsideTheirFolder)
{
    const struct {
        std::string Route;
        std::string Name;
    } cases[] = {
        {"games/turn", "games-turn"},
        {"me/sessions?debug=1", "me-sessions"},
        {"me/towers/7/turns", "me-towers-7-turns"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {"", "%"},
        {"../../etc/passwd", "..-..-etc-passwd"},
        {"a\\..\\b", "a%5C..%5Cb"},
        {"x y:z", "x%20y%3Az"},
    };
    const auto folder = OfflineResponseProvider::BakedResponsesDirectory();
    EXPECT_EQ(folder, World().GetApplication().StreamingAssetsPath() / "OfflineResponses");
    for (const auto& c : cases) {
        EXPECT_EQ(OfflineResponseProvider::BakedResponseFileName(c.Route), c.Name) << c.Route;
        const auto path = OfflineResponseProvider::GetBakedResponseFilename(c.Route);
        EXPECT_EQ(path.parent_path(), folder) << c.Route;
        EXPECT_EQ(path.filename().string(), c.Name) << c.Route;
    }
    const std::string longRoute(400, 'r');
    const auto shortened = OfflineResponseProvider::BakedResponseFileName(longRoute);
    EXPECT_LE(shortened.size(), 200U);
    EXPECT_NE(shortened, OfflineResponseProvider::BakedResponseFileName(longRoute + "s"));
}

TEST_F(OfflineResponses, AnswersWithoutAFileFromTheDecoratorOrAsAnEmptySuccess)
{
    auto missing = Answer("games/none");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->IsSuccess);
    ASSERT_TRUE(missing->Error);
    EXPECT_EQ(missing->Error, Errors::General::NetworkingError());

    OfflineResponseProvider::InstallProvider<StringResponse>("games/plain");
    auto plain = Answer("games/plain");
    EXPECT_TRUE(plain->Succeeded());
    EXPECT_FALSE(plain->Data);

    std::vector<bool> flags;
    OfflineResponseProvider::InstallProvider<StringResponse>(
        "games/filled", [&flags](Response<StringResponse>& response, bool isReal) {
            flags.push_back(isReal);
            response.Data = std::make_shared<StringResponse>();
            response.Data->Value = "offline";
        });
    auto filled = Answer("games/filled");
    EXPECT_TRUE(filled->Succeeded());
    ASSERT_TRUE(filled->Data);
    EXPECT_EQ(filled->Data->Value, "offline");
    EXPECT_EQ(flags, std::vector<bool> {false});

    EXPECT_THROW(OfflineResponseProvider::GetResponse<EchoRequest>("games/filled", [](auto) {}), std::bad_cast);

    OfflineResponseProvider::Initialize(nullptr);
    EXPECT_FALSE(OfflineResponseProvider::IsProviderInstalled("games/plain"));
    EXPECT_FALSE(OfflineResponseProvider::IsProviderInstalled("games/filled"));
}

TEST_F(OfflineResponses, LoadsABakedFileAndAnswersAnUnreadableOneWithAnEmptySuccess)
{
    std::vector<std::optional<std::string>> decorated;
    OfflineResponseProvider::InstallProvider<StringResponse>(
        "me/towers/7/turns", [&decorated](Response<StringResponse>& response, bool isReal) {
            EXPECT_FALSE(isReal);
            decorated.push_back(response.Data ? response.Data->Value : std::nullopt);
        });
    const auto file = OfflineResponseProvider::GetBakedResponseFilename("me/towers/7/turns");
    WriteFile(file, StringReply("baked"));
    auto loaded = Answer("me/towers/7/turns");
    ASSERT_TRUE(loaded && loaded->Data);
    EXPECT_EQ(loaded->Data->Value, "baked");

    WriteFile(file, Bytes {0xFF, 0xFF, 0xFF});
    auto unreadable = Answer("me/towers/7/turns");
    ASSERT_TRUE(unreadable);
    EXPECT_TRUE(unreadable->Succeeded());
    EXPECT_FALSE(unreadable->Data);
    EXPECT_EQ(decorated, (std::vector<std::optional<std::string>> {"baked", std::nullopt}));
    EXPECT_EQ(Logs->Count(LogLevel::Info, "Failed to load baked response file at"), 1U);
}

TEST_F(OfflineResponses, RealRepliesPassTheDecoratorOnlyWhileTheFeatureIsOn)
{
    std::vector<bool> flags;
    OfflineResponseProvider::InstallProvider<StringResponse>(
        "games/turn", [&flags](Response<StringResponse>& response, bool isReal) {
            flags.push_back(isReal);
            response.Data->Value = response.Data->Value.value_or("") + "+kept";
        });
    Http->Set("games/turn", testing::ScriptedHttp::Protobuf(StringReply("real")));

    Outcome off;
    FeatureOn(false);
    NetworkService::QueueNetworkRequest(Typed("games/turn", off));
    Frames(8);
    EXPECT_EQ(off.Value, "real");
    EXPECT_TRUE(flags.empty());

    Outcome on;
    FeatureOn(true);
    NetworkService::QueueNetworkRequest(Typed("games/turn", on));
    Frames(8);
    EXPECT_EQ(on.Calls, 1);
    EXPECT_EQ(on.Value, "real+kept");
    EXPECT_EQ(flags, std::vector<bool> {true});
}

TEST_F(OfflineResponses, BakeNextResponseWritesOnlyTheNextReply)
{
    FeatureOn(true);
    OfflineResponseProvider::InstallProvider<StringResponse>("games/turn");
    OfflineResponseProvider::BakeNextResponse("games/turn");
    Http->On("games/turn", testing::ScriptedHttp::Protobuf(StringReply("first")));
    Http->On("games/turn", testing::ScriptedHttp::Protobuf(StringReply("second")));

    Outcome first;
    Outcome second;
    NetworkService::QueueNetworkRequest(Typed("games/turn", first));
    Frames(8);
    NetworkService::QueueNetworkRequest(Typed("games/turn", second));
    Frames(8);
    EXPECT_EQ(second.Value, "second");
    EXPECT_EQ(BakedValue("games/turn"), "first");

    // Bake-all mode writes every reply; the answer then comes from the file.
    OfflineResponseProvider::BakeAllResponses = true;
    Outcome third;
    NetworkService::QueueNetworkRequest(Typed("games/turn", third));
    Frames(8);
    EXPECT_EQ(BakedValue("games/turn"), "second");
    EXPECT_EQ(Answer("games/turn")->Data->Value, "second");
}

TEST(GameSpecific, GameNumbersFourteenAndZeroChooseTheDiceTitle)
{
    for (const auto& [game, dazu] : {std::pair {14, true}, std::pair {0, true}, std::pair {7, false}}) {
        GameSpecific::SetGame(game);
        int ran = 0;
        GameSpecific::Choice([&] { ran = 1; }, [&] { ran = 2; });
        EXPECT_EQ(ran, dazu ? 1 : 2) << game;
        EXPECT_EQ(GameSpecific::Choice([] { return 'd'; }, [] { return 'o'; }), dazu ? 'd' : 'o');
        EXPECT_EQ(GameSpecific::Choice(std::string("d"), std::string("o")), dazu ? "d" : "o");
    }
    GameSpecific::SetGame(0);
}

} // namespace
} // namespace ruvo
