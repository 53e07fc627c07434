/*
 * Answers the development server's HTTP calls. Handle checks the request signature, turns the
 * session token into a user and runs one database transaction, in which Dispatch, or Batch for
 * several entries, hands the unscrambled call to a route handler. The handler returns an Outcome:
 * an error rolls its changes back, a success is stored under the request's nonce for a retry, and
 * the reply is scrambled when asked, signed and dated. Realtime events and pushes wait in
 * AfterCommit until the transaction is through. That queue and the password budget belong to the
 * request in progress, so calls of Handle must not overlap; HandleWithoutDatabase and Refuse touch
 * neither.
 */
#include "devserver/GameApi.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/DateTimeExtensions.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/EngineRandomImpl.h"
#include "core/common/IRandom.h"
#include "core/common/ObfuscatorUtility.h"
#include "core/common/RequestSigningUtility.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/BatchedRequest.h"
#include "core/common/messages/BatchedResponse.h"
#include "core/common/messages/device/FeatureManifestResponse.h"
#include "core/common/messages/device/FidelityType.h"
#include "core/common/messages/device/FormFactor.h"
#include "core/common/messages/device/OpenRequest.h"
#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/device/SettingGetResponse.h"
#include "core/common/messages/events/PusherAuthRequest.h"
#include "core/common/messages/events/PusherAuthResponse.h"
#include "core/common/messages/users/AutoLoginResponse.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "core/content/GetContentResponse.h"
#include "core/content/ImageAssetResponse.h"
#include "core/economy/CommodityManifestResponse.h"
#include "core/economy/InventoryAdjustmentDto.h"
#include "core/economy/InventoryResponse.h"
#include "core/economy/InventoryTransactionResponse.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "core/economy/PurchaseRequest.h"
#include "core/economy/StoreResponseDto.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "core/games/DazuGameCreateRequest.h"
#include "core/games/GameGetResponse.h"
#include "core/games/GameInfoDto.h"
#include "core/games/GameListRequest.h"
#include "core/games/LastRollDto.h"
#include "core/games/TurnCreateRequest.h"
#include "core/progression/RewardedAdsConfig.h"
#include "core/social/DazuPvPStatisticsDocument.h"
#include "core/social/FacebookGifting.h"
#include "core/social/Messaging.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Guid.h"
#include "game/rules/DefaultRulesService.h"
#include "game/rules/GameboardScoring.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/HexDigit.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/ZipWriter.h"
#include "platform/net/HttpTransport.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/sdk/RelayPushService.h"
#include "services/notifications/PushMessage.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>

namespace ruvo::devserver {

namespace {

using Bytes = std::vector<std::uint8_t>;

// This header is read from the request and written to the reply, and both signatures are made with
// the same key.
constexpr std::string_view SignatureHeader = "X-Orvanta-Signature";
constexpr std::string_view SessionTokenHeader = "X-Orvanta-SessionToken";
constexpr std::string_view EncryptedHeader = "X-Orvanta-Encrypted";
constexpr std::string_view ProtobufMime = "application/x-protobuf";
// Batch tests this limit after decoding and before the first entry runs, so a batch of 51 entries
// is refused as a whole with nothing applied.
constexpr std::size_t MaxBatchEntries = 50;
// The count is not stored beside a hash. Changing it makes every password hash already in the
// database fail to match at login.
constexpr int PasswordIterations = 20000;
// Password hashes one request may cost (a batch of logins included): each is some milliseconds of the
// database thread, which every other caller waits for.
constexpr int PasswordChecksPerRequest = 4;
// How long the reply of an applied request is kept for a retry with its nonce.
constexpr std::int64_t AppliedRequestSeconds = 24 * 60 * 60;
// Three free rolls of five dice.
constexpr std::size_t DiceQueueLength = 15;
// An index into the score sheet is also the numeric value of a RollCategory: SubmitTurn casts the
// one to the other, so the sheet and the enum have to keep the same order.
constexpr std::size_t BoardCells = 13;

std::int64_t UnixNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One second is 10,000,000 ticks, so 2 seconds after the epoch becomes UnixEpochTicks +
// 20,000,000. The result is marked as UTC and has no fraction of a second.
DateTime FromUnix(std::int64_t seconds)
{
    return DateTime(DateTime::UnixEpochTicks + seconds * 10'000'000, DateTimeKind::Utc);
}

// Builds the 29-character form of the HTTP date, such as "Sun, 06 Nov 1994 08:49:37 GMT". Replies
// are dated on the I/O thread and on the database thread, hence gmtime_r with a local struct
// instead of gmtime and its shared buffer. The day and month names follow the C locale, which is
// English unless the process sets another.
std::string HttpDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return text;
}

// The time of the comparison does not depend on where the first difference is. The sizes are
// compared first, which also keeps CRYPTO_memcmp from reading past the end of the shorter text;
// only the length can shorten the check.
bool ConstantTimeEquals(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The hash has no salt on purpose of the lookup: UserBy finds a session by comparing this value
// with the stored column, so the same token must give the same 32 bytes each time. Tokens are long
// random values, not chosen words, so they need no salt as passwords do.
Bytes TokenHash(std::string_view token)
{
    const auto digest = crypto::Sha256(token);
    return Bytes(digest.begin(), digest.end());
}

// Twenty random bytes written as 40 lower-case hex digits. The plain text exists only in the reply
// and with the client; the database gets TokenHash of it.
std::string NewSessionToken()
{
    std::array<std::uint8_t, 20> bytes {};
    crypto::FillSecureRandom(bytes);
    return crypto::LowerHex(bytes);
}

// PBKDF2 with HMAC-SHA-256 and a 32-byte result. The same password and salt give the same hash,
// which is how Login checks a password. OpenSSL reports success as 1; anything else throws, and
// Handle then undoes the request and answers with an internal error.
Bytes HashPassword(std::string_view password, const Bytes& salt)
{
    Bytes hash(32);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
            static_cast<int>(salt.size()), PasswordIterations, EVP_sha256(), static_cast<int>(hash.size()), hash.data())
        != 1)
        throw std::runtime_error("password hashing failed");
    return hash;
}

// Dice from the secure source, uniform over 1..6 (bytes of 252 and above are drawn again).
std::vector<std::int32_t> NewDiceQueue()
{
    std::vector<std::int32_t> queue;
    while (queue.size() < DiceQueueLength) {
        std::array<std::uint8_t, 32> bytes {};
        crypto::FillSecureRandom(bytes);
        // 252 is 42 times 6, so the accepted bytes 0 to 251 give each face exactly 42 times; byte
        // 251, for instance, leaves 5 and gives a 6. Keeping 252 to 255 would favour the faces 1
        // to 4. One draw of 32 bytes usually fills the queue of 15, the surplus is dropped, and
        // the outer loop draws again if too many bytes were rejected.
        for (std::uint8_t byte : bytes)
            if (byte < 252 && queue.size() < DiceQueueLength)
                queue.push_back(byte % 6 + 1);
    }
    return queue;
}

// Letter case does not matter, so "True" and "TRUE" count as well. A missing header, "1" or a
// value with a space around it means not scrambled.
bool IsEncrypted(std::optional<std::string> value)
{
    if (!value)
        return false;
    std::string lower = *value;
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower == "true";
}

// The same call scrambles and unscrambles: running it twice over the same bytes gives the original
// back. Whoever calls it must therefore know which form the bytes are in, because a call too many
// silently undoes the work.
void Scramble(Bytes& bytes)
{
    if (!bytes.empty())
        ObfuscatorUtility::Obfuscate(bytes, 0, static_cast<std::int32_t>(bytes.size()));
}

// Only spaces are removed, not tabs or line breaks; a text of nothing but spaces becomes empty.
// Account creation and login both trim, so a name typed with a trailing space still finds its
// account.
std::string Trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// The character '@' is not allowed here, while CreateAccount demands one in each e-mail address. A
// name can therefore never equal somebody's address, and Login relies on this when it compares one
// typed text with both columns.
bool IsValidName(std::string_view name)
{
    return name.size() >= 3 && name.size() <= 20 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
            || c == '.';
    });
}

struct User {
    std::int32_t Id = 0;
    std::string Name;
    std::optional<std::string> Email;
    std::int64_t CreatedAt = 0;
};

// What one route made of one call: the reply envelope's bytes (before scrambling) and whether it
// succeeded (a failed call changes nothing). A reply that hands out a session token also has the
// form that may be stored for a retry: the same without the token.
struct Outcome {
    // Null on success. When set, the transaction or the batch entry's savepoint is rolled back,
    // and for a request on its own the error's StatusCode becomes the HTTP status. Reply is filled
    // in both cases, since the refusal also travels as an envelope.
    ErrorPtr Error;
    Bytes Reply;
    // Empty for a reply without a new token; then Reply itself is what gets stored.
    std::optional<Bytes> Kept;
};

// The routes whose reply hands out a session token.
bool IssuesSession(std::string_view method, std::string_view route)
{
    // The comparison is case-sensitive. It works for batch entries too, because ReadBatch turns
    // their methods into upper case first.
    return method == "POST" && (route == "users" || route == "me/sessions");
}

// One call: a request alone or one entry of a batch.
struct Call {
    std::string Method;
    std::string Route;
    Bytes Body; // unscrambled
    std::optional<User> Caller;
    // Set together with Caller, after the token was found to belong to an account. The entries of
    // a batch inherit both from the request around them.
    std::optional<std::string> SessionToken;
    std::string Host; // the request's Host header, as the client addressed the server
    std::vector<std::pair<std::string, std::string>> Query; // decoded; empty for a batch entry
};

} // namespace

// Db and Realtime are held by reference and have to outlive this object. AfterCommit,
// PasswordChecksLeft and Serializer are used by the request being handled without a lock, so one
// thread at a time may be inside Handle.
struct GameApi::Impl {
    Database& Db;
    RealtimeHub& Realtime;
    std::shared_ptr<ILogger> Log;
    ClientProtobufSerializer Serializer {std::make_shared<Serializers>()};
    DefaultRulesService Rules;
    // The secret and the default token are copied when the object is built. Settings installed
    // later do not reach a running server, so they must be in place before its construction.
    std::string SigningSecret = DeploymentSettings::RequireSigningSecret();
    std::string DefaultToken = DeploymentSettings::RequireDefaultSessionToken();
    // Realtime events to send once the transaction that caused them is committed.
    std::vector<std::function<void()>> AfterCommit;
    // Runs work on the realtime hub's thread.
    std::function<void(std::function<void()>)> OnRealtimeThread;
    // Raised by a callback that SubmitTurn puts into AfterCommit, so a turn counts only after the
    // transaction of its request has been committed.
    std::uint64_t TurnsApplied = 0;
    // When each player last synchronised their games list: who is online, for smart matches.
    std::map<std::int32_t, std::chrono::steady_clock::time_point> LastListed;
    // Password hashes the request being handled may still cost.
    int PasswordChecksLeft = PasswordChecksPerRequest;
    // The refusals of unreadable requests are written on the I/O thread, with a serializer of their own.
    ClientProtobufSerializer RefusalSerializer {std::make_shared<Serializers>()};

    using Handler = Outcome (Impl::*)(Call&);
    // The key is the method, one space and the exact route, compared with case. Routes with an id
    // inside them are matched in Dispatch instead. A route added here needs a session unless
    // NeedsCaller names it as an exception; handlers depend on that when they read call.Caller
    // without a check.
    std::map<std::string, Handler, std::less<>> Routes {
        {"POST device/open", &Impl::DeviceOpen},
        {"POST users", &Impl::CreateAccount},
        {"POST me/sessions", &Impl::Login},
        {"GET me/sessions", &Impl::AutoLogin},
        {"GET me/sessions/autologin", &Impl::AutoLoginMatches},
        {"GET config", &Impl::GameSettings},
        {"GET config/features", &Impl::Features},
        {"GET me/facebook-gifting/cooldowns", &Impl::GiftingCooldowns},
        {"GET inventory/me/inventory", &Impl::MyInventory},
        {"GET commodities/manifest", &Impl::CommodityManifest},
        {"GET store", &Impl::Store},
        {"GET store/productids", &Impl::ProductIds},
        {"POST store/purchase", &Impl::StorePurchase},
        {"GET inappmessaging/messages", &Impl::InAppMessages},
        {"GET rewarded-ads/config", &Impl::RewardedAdsOffers},
        {"POST offerwall/redeem/video-incentives/bonus-rolls", &Impl::RedeemBonusRollsVideo},
        {"POST offerwall/redeem/video-incentives/scratchers/v2", &Impl::RedeemScratcherVideo},
        {"POST offerwall/redeem/video-incentives/maze", &Impl::RedeemMazeCoinsVideo},
        {"POST offerwall/watch/video-incentives/daily-team-goal", &Impl::DailyTeamGoalVideo},
        {"GET image-asset/list/SuperDazu", &Impl::ImageAssets},
        {"GET image-asset/list/VanityGameboards", &Impl::ImageAssets},
        {"GET image-asset/list/Store", &Impl::ImageAssets},
        {"POST pusher/authenticate", &Impl::AuthorizeChannel},
        {"POST games", &Impl::ListGames},
        {"POST games/pvp", &Impl::CreatePvpGame},
        {"POST games/random", &Impl::CreateRandomGame},
        {"POST games/turn", &Impl::SubmitTurn},
        {"GET stats/pvp", &Impl::PvpStatistics},
    };

    Impl(Database& database, RealtimeHub& realtime, std::shared_ptr<ILogger> log,
        std::function<void(std::function<void()>)> onRealtimeThread)
        : Db(database)
        , Realtime(realtime)
        , Log(std::move(log))
        , OnRealtimeThread(std::move(onRealtimeThread))
    {
        // Without a dispatcher the work runs at once on the calling thread, so the users of
        // OnRealtimeThread need no test for an empty function.
        if (!OnRealtimeThread)
            OnRealtimeThread = [](std::function<void()> work) { work(); };
        // Fails now rather than at the first scrambled call.
        DeploymentSettings::RequireScrambleMask();
        // Inventory counts are held scrambled in memory, as in the client: the scrambler draws from the shared random
        // source, which a server process has to provide itself.
        if (!CommonServiceFactory::ServiceExists<IRandom>())
            CommonServiceFactory::Register<IRandom>(std::make_shared<EngineRandomImpl>());
    }

    // ---- replies

    Outcome OkWithoutData()
    {
        auto bytes = Serializer.Serialize(Response<>::Success());
        if (!bytes)
            return Fail(Errors::General::InternalServerError(), "encoding the reply failed");
        return {nullptr, std::move(bytes).Value(), std::nullopt};
    }

    // Wraps the data in the success envelope. If it cannot be encoded the result is a refusal, so
    // the change made by the handler is rolled back and the client is never told of a success it
    // cannot read.
    template<class T> Outcome Ok(std::shared_ptr<T> data)
    {
        auto bytes = Serializer.Serialize(Response<T>(std::move(data)));
        if (!bytes)
            return Fail(Errors::General::InternalServerError(), "encoding the reply failed");
        return {nullptr, std::move(bytes).Value(), std::nullopt};
    }

    // The text in `why` goes to the log only; the client gets the error's code and message. Should
    // even the refusal fail to encode, the body is empty but Error is still set, so the rollback
    // and the HTTP status stay right.
    Outcome Fail(const ErrorPtr& error, std::string_view why)
    {
        Log->Warn("refused: " + std::to_string(error->ErrorCode) + " " + error->Message.value_or("") + " ("
            + std::string(why) + ")");
        auto bytes = Serializer.Serialize(Response<>::Failure(error));
        return {error, bytes ? std::move(bytes).Value() : Bytes {}, std::nullopt};
    }

    // Expects the body already unscrambled. The reason of a failure is logged here, and the
    // handler chooses which error the client sees.
    template<class T> std::optional<T> Decode(const Call& call)
    {
        auto value = Serializer.Deserialize<T>(call.Body);
        if (!value) {
            Log->Warn("unreadable body for " + call.Route + ": " + value.Error().Message);
            return std::nullopt;
        }
        return std::move(value).Value();
    }

    // Expects the body in the form in which it leaves, so scrambling has to come first: the
    // signature covers the bytes on the wire. The key comes from the caller's token, or from the
    // default token when none was sent, which is the same key that the request was checked with.
    HttpResult Signed(
        const ApiRequest& request, const std::optional<std::string>& token, bool obfuscated, int status, Bytes body)
    {
        HttpResult result;
        result.Status = status;
        result.ContentType = std::string(ProtobufMime);
        // The reply's message repeats the request's method, route and raw query. The query carries
        // the nonce, so a reply signed for one request does not pass as the reply to another.
        const std::string message = RequestSigningUtility::BuildMessageString(request.Method, request.Route,
            request.RawQuery, obfuscated, body, 0, static_cast<std::int32_t>(body.size()));
        result.Headers.emplace_back(std::string(SignatureHeader),
            RequestSigningUtility::ComputeSignature(
                RequestSigningUtility::DeriveSigningKey(token.value_or(DefaultToken), SigningSecret), message));
        result.Body = std::move(body);
        return result;
    }

    // ---- users

    enum class UserKey { Id, Name, Email, SessionTokenHash };

    // The numeric value of the key picks the statement, so UserKey and the array must keep the
    // same order: Email is 2 and takes the third text. The value has to be of the column's kind, a
    // number for Id, text for Name and Email, and the bytes of TokenHash for a session.
    std::optional<User> UserBy(UserKey key, const SqlValue& value)
    {
        // One fixed statement per key: nothing from outside ever becomes SQL text.
        static constexpr const char* statements[] = {
            "SELECT id, name, email, created_at FROM users WHERE id = ?1",
            "SELECT id, name, email, created_at FROM users WHERE name = ?1",
            "SELECT id, name, email, created_at FROM users WHERE email = ?1",
            "SELECT id, name, email, created_at FROM users WHERE session_token_hash = ?1",
        };
        auto row = Db.QueryOne(statements[static_cast<int>(key)], {value});
        if (!row)
            return std::nullopt;
        return User {static_cast<std::int32_t>(row->Int(0)), row->Text(1),
            row->IsNull(2) ? std::nullopt : std::optional<std::string>(row->Text(2)), row->Int(3)};
    }

    // The token travels in SecretKey. The server keeps no separate date of a first login, so the
    // date of creation serves for both, and only CreateAccount reports a first login.
    std::shared_ptr<UserLoginResponse> LoginReply(const User& user, const std::string& token, bool firstLogin)
    {
        auto reply = std::make_shared<UserLoginResponse>();
        reply->Id = user.Id;
        reply->Name = user.Name;
        reply->DisplayName = user.Name;
        reply->Created = FromUnix(user.CreatedAt);
        reply->Email = user.Email;
        reply->SecretKey = token;
        reply->FirstLoginForGame = firstLogin;
        reply->FirstLoginDate = FromUnix(user.CreatedAt);
        return reply;
    }

    // A reply that hands out the account's session token: the token goes to the caller, never into the
    // applied-requests store (tokens are kept only as their hash); a retry gets a session anew
    // (RestoreSessions).
    Outcome WithSession(const std::shared_ptr<UserLoginResponse>& reply)
    {
        Outcome outcome = Ok(reply);
        if (outcome.Error)
            return outcome;
        // The token is removed from a copy. Resetting it on `reply` itself would also change the
        // object that the caller still holds.
        auto withoutToken = std::make_shared<UserLoginResponse>(*reply);
        withoutToken->SecretKey.reset();
        outcome.Kept = Ok(withoutToken).Reply;
        return outcome;
    }

    // The session token of the account for the caller: the caller's own when they already hold that
    // account's session, else a new one (which ends the account's earlier session).
    std::string SessionFor(std::int32_t userId, const Call& call)
    {
        // The database knows only the hash, so the plain token can be given back only when the
        // caller has just sent it. In any other case a new one is needed.
        if (call.Caller && call.Caller->Id == userId && call.SessionToken)
            return *call.SessionToken;
        const std::string token = NewSessionToken();
        // An account has one column for its session, so writing the new hash makes the former
        // token unknown from the next request on.
        Db.Execute("UPDATE users SET session_token_hash = ?1 WHERE id = ?2", {TokenHash(token), std::int64_t(userId)});
        return token;
    }

    // The password hash of one login or account, within the request's budget; none when it is spent.
    std::optional<Bytes> CheckedPasswordHash(std::string_view password, const Bytes& salt)
    {
        // The budget is refilled in Handle and not per batch entry. With a budget of 4, the first
        // four logins of a batch are hashed and the fifth is refused as too many requests, while
        // the results of the four stand.
        if (PasswordChecksLeft <= 0)
            return std::nullopt;
        --PasswordChecksLeft;
        return HashPassword(password, salt);
    }

    // The checks of form and the look-ups for a taken name or address come before the password
    // hash, so a refused account costs none of the hash budget. The look-ups and the insert share
    // the request's transaction.
    Outcome CreateAccount(Call& call)
    {
        auto request = Decode<UserCreateRequest>(call);
        if (!request)
            return Fail(Errors::General::SerializationError(), "account body");
        std::string name = Trim(request->Name.value_or(""));
        // A name is generated only when none was given and the client asked for it. "Player" and 8
        // hex digits make 14 characters, within the limits of IsValidName; the check for a taken
        // name below applies to it as well.
        if (name.empty() && request->AutoGenerateName) {
            std::array<std::uint8_t, 4> random {};
            crypto::FillSecureRandom(random);
            name = "Player" + crypto::LowerHex(random);
        }
        if (!IsValidName(name))
            return Fail(Errors::Users::InvalidUsername(), "name");
        std::optional<std::string> email;
        // An address that is blank after trimming counts as no address and is stored as NULL.
        // Otherwise the test is a light one: an '@' somewhere and at most 254 bytes.
        if (request->Email && !Trim(*request->Email).empty()) {
            email = Trim(*request->Email);
            if (email->find('@') == std::string::npos || email->size() > 254)
                return Fail(Errors::Users::InvalidEmailAddress(), "email");
        }
        if (UserBy(UserKey::Name, name))
            return Fail(Errors::Users::UsernameInUse(), "name taken");
        if (email && UserBy(UserKey::Email, *email))
            return Fail(Errors::Users::EmailInUse(), "email taken");
        // An account may be made without a password. Salt and hash then stay NULL, and Login
        // refuses such an account however the password is spelled; it lives by its session token
        // alone.
        SqlValue salt = nullptr;
        SqlValue hash = nullptr;
        if (request->Password && !request->Password->empty()) {
            Bytes saltBytes(16);
            crypto::FillSecureRandom(saltBytes);
            auto checked = CheckedPasswordHash(*request->Password, saltBytes);
            if (!checked)
                return Fail(Errors::General::TooManyRequests(), "password checks of one request spent");
            hash = std::move(*checked);
            salt = saltBytes;
        }
        const std::string token = NewSessionToken();
        const std::int64_t now = UnixNow();
        Db.Execute("INSERT INTO users (name, email, password_salt, password_hash, session_token_hash, created_at) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {name, email ? SqlValue(*email) : SqlValue(nullptr), salt, hash, TokenHash(token), now});
        // The id has to be read right after the insert, before another insert replaces it.
        const User user {static_cast<std::int32_t>(Db.LastInsertId()), name, email, now};
        Log->Info("account " + std::to_string(user.Id) + " created");
        return WithSession(LoginReply(user, token, true));
    }

    Outcome Login(Call& call)
    {
        auto request = Decode<UserLoginRequest>(call);
        if (!request)
            return Fail(Errors::General::SerializationError(), "login body");
        const std::string login = Trim(request->Email.value_or(""));
        if (login.empty() || !request->Password || request->Password->empty())
            return Fail(Errors::Sessions::InvalidLogin(), "no user name or password");
        // One typed text is compared with both columns. At most one account can match, since names
        // cannot hold the '@' that addresses must have.
        auto row
            = Db.QueryOne("SELECT id, password_salt, password_hash FROM users WHERE email = ?1 OR name = ?1", {login});
        // The hash is computed also for an unknown name, so the reply time does not tell the two apart.
        const Bytes salt = row ? row->Blob(1) : Bytes(16, 0);
        const auto hash = CheckedPasswordHash(*request->Password, salt);
        if (!hash)
            return Fail(Errors::General::TooManyRequests(), "password checks of one request spent");
        // The order matters: a missing row must be ruled out before its columns are read, and a
        // NULL or shorter hash before the bytes are compared over the full length. An unknown
        // name, an account without a password and a wrong password all end in the same answer.
        if (!row || row->IsNull(2) || row->Blob(2).size() != hash->size()
            || CRYPTO_memcmp(row->Blob(2).data(), hash->data(), hash->size()) != 0)
            return Fail(Errors::Sessions::InvalidLogin(), "wrong user name or password");
        // The row was read in this same transaction, so the account is certain to be found and may
        // be read without a test.
        const auto user = UserBy(UserKey::Id, row->Int(0));
        // A caller who already holds this account's session keeps it: the client checks an identity with a
        // login while logged in, and goes on with the token it holds.
        return WithSession(LoginReply(*user, SessionFor(user->Id, call), false));
    }

    // Confirms the session that the client already holds and gives its own token back; nothing is
    // written. Dispatch has made sure of a caller, so both values are present.
    Outcome AutoLogin(Call& call) { return Ok(LoginReply(*call.Caller, *call.SessionToken, false)); }

    // The accounts matched to the asking device: this server keeps no record of devices, so there are none.
    Outcome AutoLoginMatches(Call&)
    {
        auto reply = std::make_shared<AutoLoginResponse>();
        reply->MatchingUsers = std::vector<std::shared_ptr<AutoLoginMatchedUserDto>> {};
        return Ok(reply);
    }

    Outcome DeviceOpen(Call& call)
    {
        auto request = Decode<OpenRequest>(call);
        if (!request)
            return Fail(Errors::General::SerializationError(), "device open body");
        auto reply = std::make_shared<OpenResponse>();
        reply->PusherKey = Realtime.Credentials().Key;
        // A device may open before any login; there is then no account to attach a push token to,
        // and the reply carries only the realtime key. A token that fails the check is passed over
        // without an error, and the open still succeeds.
        if (call.Caller && request->PushToken && sdk::RelayPushService::IsValidToken(*request->PushToken)) {
            // The device's latest token is where the player's pushes go; a token that another player's device open
            // gave before is theirs no longer (the device changed hands), so it never receives both players' pushes.
            Db.Execute("UPDATE users SET push_token = NULL WHERE push_token = ?1 AND id != ?2",
                {*request->PushToken, std::int64_t(call.Caller->Id)});
            Db.Execute(
                "UPDATE users SET push_token = ?1 WHERE id = ?2", {*request->PushToken, std::int64_t(call.Caller->Id)});
        }
        if (call.Caller) {
            reply->User = std::make_shared<UserDto>();
            reply->User->Id = call.Caller->Id;
            reply->User->Name = call.Caller->Name;
            reply->User->DisplayName = call.Caller->Name;
            reply->User->Created = FromUnix(call.Caller->CreatedAt);
        }
        return Ok(reply);
    }

    Outcome Features(Call&)
    {
        auto reply = std::make_shared<FeatureManifestResponse>();
        reply->Manifest = std::set<std::string> {};
        return Ok(reply);
    }

    // The server-driven game settings. This server has no values of its own, so it hands out the two
    // settings the client reads at start-up with nothing in them (no splash-screen tips, no text
    // overrides): a setting a server leaves out altogether is a deployment gap the client warns about.
    // Every other setting keeps the client's coded default. The table carries no signature of its own
    // (the client keeps one but never checks it).
    Outcome GameSettings(Call&)
    {
        // Every mode may show an interstitial after any turn, and none does: "pvp_turns_for_interstitial" is -1.
        constexpr const char* Turns = "1,2,3,4,5,6,7,8,9,10,11,12,13";
        auto reply = std::make_shared<SettingGetResponse>();
        reply->Settings = std::map<std::string, std::optional<std::string>> {{"splash-screen-tips", "[]"},
            {"string_overrides", "{}"}, {"min_storage_allowed", "512"},
            // The ads manager's caps and schedules, as a deployed server sends them (the client's own defaults).
            {"first_login_ad_skip_hours", "0"}, {"incentivized_video_global_max_cap", "20"},
            {"incentivized_video_free_bonus_roll_max_cap", "3"}, {"incentivized_video_scratcher_max_cap", "1"},
            {"incentivized_video_daily_team_goal_max_cap", "3"}, {"incentivized_video_maze_currency_max_cap", "3"},
            {"incentivized_video_min_days_required", "7"}, {"incentivized_video_vanity_dazu_max_cap", "3"},
            {"incentivized_video_vanity_frame_max_cap", "3"}, {"pvp_turns_for_interstitial", "-1"},
            {"pvp_turns_to_show_ads", Turns}, {"tree_climb_turns_to_show_ads", Turns},
            {"wagering_turns_to_show_ads", Turns}, {"tournament_x_turns_to_show_ads", Turns},
            {"feast_turns_to_show_ads", Turns}, {"family_games_turns_to_show_ads", Turns},
            {"dazu_world_turns_to_show_ads", Turns}, {"victory_rush_turns_to_show_ads", Turns},
            {"store_ordering_descending", "true"}, {"vanity-gameboard-cache-capacity-low-end", "3"},
            {"vanity-gameboard-cache-capacity-high-end", "5"},
            // The scripted first game's prompt after a few idle seconds (the client's default).
            {"tutorial_inactivity_interval", "5"}};
        return Ok(reply);
    }

    // Nobody is ever on a gifting cooldown here: the server sends no gifts.
    Outcome GiftingCooldowns(Call&)
    {
        auto reply = std::make_shared<FacebookGiftingCooldownResponse>();
        reply->FriendsOnCooldown = std::map<std::string, DateTime> {};
        reply->ServerTime = FromUnix(UnixNow());
        return Ok(reply);
    }

    // What the player owns: nothing but what the store sold them.
    Outcome MyInventory(Call& call) { return Ok(InventoryOf(call.Caller->Id)); }

    // The table holds one row per player and commodity, so each key appears once in the result.
    // StorePurchase calls this after its own write in the same transaction, so the reply already
    // shows what was bought.
    std::shared_ptr<InventoryResponse> InventoryOf(std::int64_t userId)
    {
        auto inventory = std::make_shared<InventoryResponse>();
        for (const auto& row :
            Db.Query("SELECT commodity_key, count, modified_at FROM inventory WHERE user_id = ?1", {userId})) {
            auto item = std::make_shared<UserInventoryLineItemDto>();
            item->Count = static_cast<std::int32_t>(row.Int(1));
            item->Modified = FromUnix(row.Int(2));
            inventory->OwnedItems[row.Text(0)] = std::move(item);
        }
        return inventory;
    }

    // An empty commodity manifest, with a fixed version that the client keeps and asks again with.
    Outcome CommodityManifest(Call&)
    {
        auto manifest = std::make_shared<CommodityManifestResponse<VuroDurirozazOzo>>();
        manifest->Version = "1";
        manifest->AllCommodities.emplace();
        return Ok(manifest);
    }

    // The one listing this server sells, for real money: five bonus rolls for $4.99 as the platform product
    // "bonusrolls.5".
    static constexpr std::string_view SoldListingName = "bonus_rolls_5";
    // The platform knows the product by this id, while the client's purchase request names the
    // listing by SoldListingName. StorePurchase checks both: the listing in the request and the
    // product in the receipt.
    static constexpr std::string_view SoldProductId = "bonusrolls.5";
    // Builds an adjustment of exactly one line. SoldListing uses it for both sides of the sale:
    // what is paid and what is received.
    static std::shared_ptr<InventoryAdjustmentDto> LineItems(std::string commodityKey, std::int32_t quantity)
    {
        auto item = std::make_shared<LineItemAdjustmentDto>();
        item->CommodityKey = std::move(commodityKey);
        item->Quantity = quantity;
        auto adjustment = std::make_shared<InventoryAdjustmentDto>();
        adjustment->Adjustments.emplace().push_back(std::move(item));
        return adjustment;
    }
    // The storefront shows this listing and StorePurchase credits from it, so the offer and the
    // credit cannot drift apart. The price is in cents: 499 stands for $4.99.
    static std::shared_ptr<StoreListingSkuDto> SoldListing()
    {
        auto listing = std::make_shared<StoreListingSkuDto>();
        listing->Name = std::string(SoldListingName);
        listing->IapSku = std::string(SoldProductId);
        listing->Debit = LineItems("USD", 499);
        listing->Credit = LineItems("BonusRoll", 5);
        return listing;
    }

    // The main storefront with its one listing, under a fixed version, and its platform product id (a client takes
    // an empty list for a failure and asks again).
    Outcome Store(Call&)
    {
        auto reply = std::make_shared<StoreResponseDto>();
        reply->Store = std::make_shared<StoreDto>();
        reply->Store->Version = "1";
        auto mapping = std::make_shared<StoreFrontMappingDto>();
        mapping->StoreFront = std::make_shared<StoreFrontDto>();
        mapping->StoreFront->Name = "BonusRollStore";
        auto entry = std::make_shared<StoreFrontStoreListingDto>();
        entry->Name = std::string(SoldListingName);
        entry->StoreListing = SoldListing();
        mapping->StoreFront->Listings.emplace().push_back(std::move(entry));
        reply->Store->StoreFronts.emplace();
        (*reply->Store->StoreFronts)["BonusRollStore"] = mapping;
        return Ok(reply);
    }

    Outcome ProductIds(Call&)
    {
        auto reply = std::make_shared<ProductIdsResponseDto>();
        reply->ProductIds = std::vector<std::string> {std::string(SoldProductId)};
        reply->Version = "1";
        return Ok(reply);
    }

    // A receipt of the stand-in phone store (its purchase data and its signature of it): the listing's product, a
    // signature that matches the data, and a transaction not credited before. Receipts never reach the log.
    static constexpr std::size_t MaxReceiptBytes = 16 * 1024;
    // The checks run from the request inwards: the listing, the receipt's signature, its contents,
    // then earlier use. Only after the last of them is anything written, and the purchase row and
    // the credit share one transaction, so a transaction id is never recorded without its rolls or
    // the other way round.
    Outcome StorePurchase(Call& call)
    {
        const auto request = Decode<PurchaseRequest>(call);
        if (!request)
            return Fail(Errors::General::ParameterValidationFailed(), "unreadable purchase");
        const auto listing = SoldListing();
        if (request->StoreListingName != listing->Name)
            return Fail(Errors::Store::StoreListingNotFound(), "no such listing");
        const std::string data = request->StoreReceiptData.value_or("");
        const std::string signature = request->StoreReceiptSignature.value_or("");
        // The size is tested before the signature is computed, so an oversized text costs no
        // signing. The signature covers the exact text, which is why it is compared before the
        // text is parsed.
        if (data.empty() || data.size() > MaxReceiptBytes || signature != sdk::HeadlessInAppPurchasing::Sign(data))
            return Fail(Errors::General::ParameterValidationFailed(), "the receipt's signature does not match it");
        // A text that fails the nesting check becomes a JSON null, and parsing runs without
        // exceptions, so broken JSON gives a discarded value. Neither is an object, so the look-up
        // below returns empty texts for them and the purchase is refused for naming no
        // transaction.
        const auto purchase = engine::JsonNestingWithin(data, 2) ? nlohmann::json::parse(data, nullptr, false)
                                                                 : nlohmann::json(nullptr);
        // A member that is missing or is not a string reads as an empty text, so the checks that
        // follow need no case of their own for it.
        const auto text = [&purchase](const char* member) {
            const auto found = purchase.is_object() ? purchase.find(member) : purchase.end();
            return found != purchase.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        const std::string transactionId = text("orderId");
        if (transactionId.empty() || transactionId.size() > 128)
            return Fail(Errors::General::ParameterValidationFailed(), "the receipt names no transaction");
        if (text("productId") != SoldProductId)
            return Fail(Errors::Store::InvalidPurchaseSku(), "the receipt is for another product");
        // The search is not limited to the caller: a receipt credited to one account is refused
        // for every other account too. It runs in the transaction that also inserts the row.
        if (Db.QueryOne("SELECT 1 FROM purchases WHERE transaction_id = ?1", {transactionId}))
            return Fail(Errors::Store::DuplicatePurchaseTransaction(), "the transaction was credited before");
        const std::int64_t userId = call.Caller->Id;
        const std::int64_t now = UnixNow();
        Db.Execute("INSERT INTO purchases (transaction_id, user_id, listing, created_at) VALUES (?1, ?2, ?3, ?4)",
            {transactionId, userId, std::string(SoldListingName), now});
        // Adds to what the player holds instead of replacing it. With 3 bonus rolls in the table,
        // a purchase of 5 leaves 8; without a row, the insert sets 5.
        for (const auto& item : *listing->Credit->Adjustments)
            Db.Execute("INSERT INTO inventory (user_id, commodity_key, count, modified_at) VALUES (?1, ?2, ?3, ?4) "
                       "ON CONFLICT (user_id, commodity_key) DO UPDATE SET count = count + excluded.count, "
                       "modified_at = excluded.modified_at",
                {userId, item->CommodityKey.value_or(""), std::int64_t {item->Quantity.Value()}, now});
        auto reply = std::make_shared<PurchaseResponse>();
        reply->TransactionResponse = std::make_shared<InventoryTransactionResponse>();
        reply->TransactionResponse->Inventory = InventoryOf(userId);
        reply->TransactionResponse->Adjustments = listing->Credit;
        reply->PurchasedStoreListing = listing;
        return Ok(reply);
    }

    // Nor in-app messages, nor remote pictures: every list is empty.
    Outcome InAppMessages(Call&) { return Ok(std::make_shared<SkarnMessagesResponse>()); }
    // This server offers no rewarded-ads bonuses.
    Outcome RewardedAdsOffers(Call&) { return Ok(std::make_shared<RewardedAdsConfigResponse>()); }

    // A watched rewarded video's grant, as a transaction of one line item. This server keeps no inventory, so the
    // grant lives in the reply (and in the client's local inventory until its next refresh).
    Outcome VideoGrant(const char* commodityKey, std::int32_t quantity)
    {
        // Nothing is written to the inventory table here, so a later call of InventoryOf does not
        // show the grant.
        auto item = std::make_shared<LineItemAdjustmentDto>();
        item->CommodityKey = commodityKey;
        item->Quantity = quantity;
        auto reply = std::make_shared<InventoryTransactionResponse>();
        reply->Adjustments = std::make_shared<InventoryAdjustmentDto>();
        reply->Adjustments->Adjustments = std::vector<std::shared_ptr<LineItemAdjustmentDto>> {item};
        return Ok(reply);
    }
    Outcome RedeemBonusRollsVideo(Call&) { return VideoGrant("BonusRoll", 1); }
    Outcome RedeemScratcherVideo(Call&) { return VideoGrant("Scratcher.CommonScratcher", 1); }
    Outcome RedeemMazeCoinsVideo(Call&) { return VideoGrant("Maze.Currency", 1); }
    // Nobody here is in a family, so no team goal takes a video.
    Outcome DailyTeamGoalVideo(Call&) { return Fail(Errors::General::EntityNotFound(), "no family, no team goal"); }
    // With no bonuses offered there is nothing to claim: a transaction without line items.
    Outcome RedeemRewardedAdsBonus(Call&)
    {
        auto reply = std::make_shared<InventoryTransactionResponse>();
        reply->Adjustments = std::make_shared<InventoryAdjustmentDto>();
        return Ok(reply);
    }

    // Three routes share this handler, and the asset type is what follows the prefix:
    // "image-asset/list/Store" gives "Store". The table holds only routes with that prefix, so the
    // cut cannot start past the end.
    Outcome ImageAssets(Call& call)
    {
        constexpr std::string_view prefix = "image-asset/list/";
        auto reply = std::make_shared<ImageAssetResponse>();
        reply->AssetType = call.Route.substr(prefix.size());
        reply->ImageAssets = std::vector<std::shared_ptr<ImageAssetDto>> {};
        return Ok(reply);
    }

    // The one downloadable item this server ships: the bundle manifest the client's asset bundle manager loads at
    // start-up, naming no bundles (this server has none). Every device gets the same manifest, with a fixed version
    // so that the client keeps it and asks again with it.
    static constexpr std::string_view ContentManifestVersion = "2";
    static constexpr std::string_view BundleManifestItem = "Android";
    static constexpr std::string_view ContentFilesRoute = "content-files/";
    // Built once, with the object. The digest and size in the content manifest and the bytes
    // served under content-files come from this one member, so they agree. It is const and may be
    // read from the I/O thread and the database thread without a lock.
    const Bytes BundleManifestArchive = MakeBundleManifestArchive();

    // The item's archive holds one file, "AssetBundle": an asset bundle whose one asset is the empty manifest.
    static Bytes MakeBundleManifestArchive()
    {
        // There are two archives, one inside the other. The inner one is the bundle, with its
        // description in "manifest.json" and the empty list in "bundles.json"; the outer one holds
        // the inner as the single file "AssetBundle". The "entry" value has to match the name of
        // the second inner file.
        const nlohmann::json manifest = {{"format", "ruvo-bundle"}, {"version", 1},
            {"bundle", std::string(BundleManifestItem)}, {"dependencies", nlohmann::json::array()},
            {"assets", {{{"name", "AssetBundleManifest"}, {"type", "BundleManifest"}, {"entry", "bundles.json"}}}}};
        const auto bundle
            = engine::ZipBytes({{"manifest.json", manifest.dump()}, {"bundles.json", R"({"bundles": {}})"}});
        return engine::ZipBytes({{"AssetBundle", std::string(bundle.begin(), bundle.end())}});
    }

    // Where the client fetches the item: this server, under the name the client addressed it by. A Host header
    // that is not a plain host and port gives no address, and the manifest then lists nothing.
    static std::optional<std::string> ContentFilesUrl(const std::string& host)
    {
        // The text becomes part of a URL, so a slash, a question mark, an '@' or a space must not
        // get in: each could change where the URL leads. Brackets and colons admit an IPv6 host
        // and a port. The lambda takes unsigned char because isalnum is undefined for negative
        // values.
        const bool plain
            = !host.empty() && host.size() <= 255 && std::all_of(host.begin(), host.end(), [](unsigned char c) {
                  return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
              });
        if (!plain)
            return std::nullopt;
        return "https://" + host + "/" + std::string(ContentFilesRoute);
    }

    // GET "content/{form factor}/{fidelity}", both by their names; nullopt when the route is not of
    // that form.
    std::optional<Outcome> ContentManifest(const Call& call)
    {
        // Dispatch asks here only after its other patterns failed, and nullopt sends the call on
        // to the unknown-route refusal. Both names must parse, yet neither value is used
        // afterwards.
        constexpr std::string_view prefix = "content/";
        if (call.Method != "GET" || !call.Route.starts_with(prefix))
            return std::nullopt;
        const std::string_view rest = std::string_view(call.Route).substr(prefix.size());
        const auto slash = rest.find('/');
        if (slash == std::string_view::npos || !wire::EnumParse<FormFactor>(rest.substr(0, slash))
            || !wire::EnumParse<FidelityType>(rest.substr(slash + 1)))
            return std::nullopt;
        auto reply = std::make_shared<GetContentResponse>();
        reply->Version = std::string(ContentManifestVersion);
        reply->Content = std::vector<std::shared_ptr<ContentItem>> {};
        // A missing or odd Host header still gives a successful reply with the version, only
        // without an item.
        if (const auto base = ContentFilesUrl(call.Host)) {
            auto item = std::make_shared<ContentItem>();
            item->Item = std::string(BundleManifestItem);
            item->Url = *base + std::string(BundleManifestItem);
            item->Metadata = std::map<std::string, std::string> {
                {"sha256", crypto::LowerHex(crypto::Sha256(std::span<const std::uint8_t>(BundleManifestArchive)))}};
            item->TimeStamp = 1;
            item->ContentSizeBytes = static_cast<std::int64_t>(BundleManifestArchive.size());
            reply->Content->push_back(std::move(item));
        }
        return Ok(reply);
    }

    // The caller with id 7 may join "private-7" and nothing else, the same name under which Apply
    // publishes that player's game events. The socket id is checked for its form before it goes
    // into the authorization. The log takes at most 64 characters of a refused channel name.
    Outcome AuthorizeChannel(Call& call)
    {
        auto request = Decode<PusherAuthRequest>(call);
        if (!request)
            return Fail(Errors::General::SerializationError(), "channel authorization body");
        const std::string channel = request->ChannelName.value_or("");
        const std::string socket = request->SocketId.value_or("");
        // A user may listen on their own channel only.
        if (channel != "private-" + std::to_string(call.Caller->Id) || !RealtimeHub::IsValidSocketId(socket))
            return Fail(Errors::General::Unauthorized(), "channel " + channel.substr(0, 64) + " is not the caller's");
        auto reply = std::make_shared<PusherAuthResponse>();
        reply->Auth = Realtime.ChannelAuth(socket, channel);
        return Ok(reply);
    }

    // ---- games

    std::optional<GameDto> LoadGame(const std::string& id)
    {
        // A missing game and a stored record that no longer decodes both give nullopt, so callers
        // treat them alike. Only the second is logged as an error.
        auto row = Db.QueryOne("SELECT record FROM games WHERE id = ?1", {id});
        if (!row)
            return std::nullopt;
        auto game = Serializer.Deserialize<GameDto>(row->Blob(0));
        if (!game) {
            Log->Error("stored game " + id + " does not decode: " + game.Error().Message);
            return std::nullopt;
        }
        return std::move(game).Value();
    }

    // The encoded record is the game; the player and time columns beside it exist for the queries.
    // An update leaves the player columns alone, as the players are fixed at creation. `isNew` has
    // to be right: an UPDATE for an unknown id changes no row and reports nothing. An encoding
    // failure throws, which undoes the whole request.
    void SaveGame(const GameDto& game, bool isNew)
    {
        auto bytes = Serializer.Serialize(game);
        if (!bytes)
            throw std::runtime_error("encoding a game failed: " + bytes.Error().Message);
        if (isNew)
            Db.Execute("INSERT INTO games (id, player1, player2, record, updated_at) VALUES (?1, ?2, ?3, ?4, ?5)",
                {*game.GameId, std::int64_t(game.Player1->UserId), std::int64_t(game.Player2->UserId),
                    std::move(bytes).Value(), UnixNow()});
        else
            Db.Execute("UPDATE games SET record = ?1, updated_at = ?2 WHERE id = ?3",
                {std::move(bytes).Value(), UnixNow(), *game.GameId});
    }

    // The game as one player sees it: the opponent's dice queue stays on the server.
    static std::shared_ptr<GameDto> ViewFor(const GameDto& game, std::int32_t userId)
    {
        auto view = std::make_shared<GameDto>(game);
        // Copying a GameDto copies the pointers to the players, not the players. The other player
        // is therefore cloned before the queue is removed; without the clone, the view made for
        // one side would erase dice in `game` itself, and Apply builds two views from the same
        // game, one after the other.
        for (auto* player : {&view->Player1, &view->Player2}) {
            if (*player && (*player)->UserId != userId) {
                *player = std::make_shared<PlayerDto>(**player);
                (*player)->RolledDazu.reset();
            }
        }
        view->Outcome = OutcomeFor(game, userId);
        return view;
    }

    // The game's end as the viewer sees it; Unknown while it runs.
    static GameOutcome OutcomeFor(const GameDto& game, std::int32_t userId)
    {
        // The same stored game reads differently for each side. If player 7 resigns against player
        // 9, player 7 gets Resigned and player 9 gets OpponentResigned. Requested and Playing fall
        // through to Unknown.
        switch (game.Status) {
        case GameStatus::Won:
            return game.WinningPlayerId == userId ? GameOutcome::Won : GameOutcome::Lost;
        case GameStatus::Tied:
            return GameOutcome::Tied;
        case GameStatus::Resigned:
            return game.ResigningPlayerId == userId ? GameOutcome::Resigned : GameOutcome::OpponentResigned;
        case GameStatus::Rejected:
            return GameOutcome::Rejected;
        case GameStatus::Expired:
            return GameOutcome::Expired;
        default:
            return GameOutcome::Unknown;
        }
    }

    // Requested counts as open because the challenger may play the first turn before the other
    // side has accepted. All remaining statuses count as finished.
    static bool IsOpen(GameStatus status) { return status == GameStatus::Requested || status == GameStatus::Playing; }

    // The dice are drawn ahead of the turn, with a queue for each player, so that SubmitTurn can
    // later compare the rolls with them. Version 0 is what the player's first turn has to quote.
    std::shared_ptr<PlayerDto> NewPlayer(const User& user)
    {
        auto player = std::make_shared<PlayerDto>();
        player->UserId = user.Id;
        player->Name = user.Name;
        player->DisplayName = user.Name;
        player->State = std::make_shared<ClientGameState>(ClientGameState::Initial());
        player->StateVersion = 0;
        player->RolledDazu = NewDiceQueue();
        return player;
    }

    // An opponent id takes precedence over a name. If the request has neither, the opponent stays
    // empty and the answer is the same as for an unknown player.
    Outcome CreatePvpGame(Call& call)
    {
        auto request = Decode<DazuCreatePvPGameRequest>(call);
        if (!request)
            return Fail(Errors::General::SerializationError(), "game creation body");
        std::optional<User> opponent;
        if (request->OpponentUserId)
            opponent = UserBy(UserKey::Id, std::int64_t(*request->OpponentUserId));
        else if (request->OpponentName)
            opponent = UserBy(UserKey::Name, Trim(*request->OpponentName));
        if (!opponent)
            return Fail(Errors::Games::OpponentNameNotFound(), "no such opponent");
        if (opponent->Id == call.Caller->Id)
            return Fail(Errors::Games::CannotPlaySelf(), "opponent is the caller");
        if (HaveOpenGame(call.Caller->Id, opponent->Id))
            return Fail(Errors::Games::AlreadyHaveAnActiveGameWithUser(), "an open game exists");
        return StartGame(call, *opponent, request->StartContext.value_or(0));
    }

    // A smart match pairs the caller with a player who is online now: the one who synchronised their games list
    // most recently, other than the caller and without an open game against them. There are no bots here.
    Outcome CreateRandomGame(Call& call)
    {
        auto request = Decode<DazuCreateRandomGameRequest>(call);
        if (!request)
            return Fail(Errors::General::SerializationError(), "game creation body");
        std::vector<std::pair<std::chrono::steady_clock::time_point, std::int32_t>> online;
        for (const auto& [id, seen] : LastListed)
            if (id != call.Caller->Id)
                online.emplace_back(seen, id);
        // The pairs sort by time first and id second, and the reverse iterators turn that into
        // newest first. The loop below then takes the first candidate that has no open game with
        // the caller and whose account is still found.
        std::sort(online.rbegin(), online.rend());
        for (const auto& [seen, id] : online) {
            if (HaveOpenGame(call.Caller->Id, id))
                continue;
            if (auto opponent = UserBy(UserKey::Id, std::int64_t(id)))
                return StartGame(call, *opponent, request->StartContext.value_or(0));
        }
        return Fail(Errors::Games::OpponentNameNotFound(), "nobody online to match");
    }

    // The status is inside the encoded record and not in a column, so each game of the two players
    // has to be loaded to learn it. Either player may have been the challenger, hence both orders
    // in the query. A record that does not decode does not count as open.
    bool HaveOpenGame(std::int32_t one, std::int32_t other)
    {
        for (const auto& row : Db.Query("SELECT id FROM games WHERE (player1 = ?1 AND player2 = ?2) OR "
                                        "(player1 = ?2 AND player2 = ?1)",
                 {std::int64_t(one), std::int64_t(other)})) {
            auto existing = LoadGame(row.Text(0));
            if (existing && IsOpen(existing->Status))
                return true;
        }
        return false;
    }

    // The challenger becomes Player1 and has the first turn. SubmitTurn builds on these seats:
    // only Player2 can decline, and the first turn of Player2 accepts the game. The invitation is
    // queued, so it is not sent if the creation is rolled back.
    Outcome StartGame(Call& call, const User& opponent, std::int32_t startContext)
    {
        GameDto game;
        game.GameId = Guid::NewGuid().ToString();
        game.CreatedDate = FromUnix(UnixNow());
        game.Status = GameStatus::Requested;
        game.GameMode = GameMode::PvP;
        game.CurrentPlayerId = call.Caller->Id;
        game.Player1 = NewPlayer(*call.Caller);
        game.Player2 = NewPlayer(opponent);
        game.StartContext = static_cast<ruvo::StartContext>(startContext);
        game.Version = 1;
        SaveGame(game, true);
        Log->Info("game " + *game.GameId + " created");
        PushAfterCommit(opponent.Id, *call.Caller, PushMessageType::Invite, *game.GameId,
            call.Caller->Name + " challenged you to a game");
        auto reply = std::make_shared<GameGetResponse>();
        reply->Game = ViewFor(game, call.Caller->Id);
        return Ok(reply);
    }

    Outcome GetGame(Call& call, const std::string& id)
    {
        auto game = LoadGame(id);
        if (!game)
            return Fail(Errors::Games::DoesntHaveGame(), "no such game");
        // Access goes by the two seats alone. A game that the caller has hidden from the list can
        // still be fetched by its id.
        if (game->Player1->UserId != call.Caller->Id && game->Player2->UserId != call.Caller->Id)
            return Fail(Errors::Games::NotYourGame(), "not a player of the game");
        auto reply = std::make_shared<GameGetResponse>();
        reply->Game = ViewFor(*game, call.Caller->Id);
        return Ok(reply);
    }

    // The client says which games it holds and at which version, and the reply holds only the
    // differences. If it holds A at 3 and B at 1 while the server lists A at 4 and C at 1, then A
    // and C are shown and B is to be hidden.
    Outcome ListGames(Call& call)
    {
        auto request = Decode<GameListRequest>(call);
        if (!request)
            return Fail(Errors::General::SerializationError(), "games list body");
        // This is the sign of life that CreateRandomGame pairs players by. It is kept in memory
        // only, so after a restart players become available for a match as they list their games
        // again.
        LastListed[call.Caller->Id] = std::chrono::steady_clock::now();
        std::map<std::string, std::uint64_t> known;
        for (const auto& existing : request->ExistingGames.value_or(std::vector<GameVersionDto> {}))
            if (existing.GameId)
                known[*existing.GameId] = existing.Version;
        auto reply = std::make_shared<GameListResponse>();
        std::set<std::string> mine;
        for (const auto& row : Db.Query("SELECT id FROM games WHERE (player1 = ?1 OR player2 = ?1) AND id NOT IN "
                                        "(SELECT game_id FROM hidden_games WHERE user_id = ?1) ORDER BY updated_at",
                 {std::int64_t(call.Caller->Id)})) {
            auto game = LoadGame(row.Text(0));
            if (!game)
                continue;
            // The id is noted before the version is compared. Otherwise a game the client already
            // has in its current version would be skipped and then reported below as one to hide.
            mine.insert(*game->GameId);
            if (auto found = known.find(*game->GameId); found != known.end() && found->second == game->Version)
                continue;
            // The entry is made from the caller's view, so the opponent's dice queue does not
            // leave the server by way of the list either.
            GameInfoDto info(*ViewFor(*game, call.Caller->Id));
            const auto& opponent = game->Player1->UserId == call.Caller->Id ? game->Player2 : game->Player1;
            info.OpponentUserId = opponent->UserId;
            info.OpponentName = opponent->Name;
            info.OpponentDisplayName = opponent->DisplayName;
            info.IsYourTurn = game->CurrentPlayerId == call.Caller->Id;
            info.UsersTurn = game->CurrentPlayerId;
            reply->ShowGames->push_back(std::move(info));
        }
        // What the client holds but the query did not return is named by its id alone: a game the
        // player has hidden, for example, or one the server does not know.
        for (const auto& [id, version] : known) {
            if (mine.contains(id))
                continue;
            GameInfoDto hidden;
            hidden.GameId = id;
            reply->HideGames->push_back(std::move(hidden));
        }
        return Ok(reply);
    }

    // A finished game leaves the caller's list (the opponent keeps it); an open game stays.
    Outcome HideGame(Call& call, const std::string& id)
    {
        auto game = LoadGame(id);
        if (!game)
            return Fail(Errors::Games::DoesntHaveGame(), "no such game");
        if (game->Player1->UserId != call.Caller->Id && game->Player2->UserId != call.Caller->Id)
            return Fail(Errors::Games::NotYourGame(), "not a player of the game");
        if (IsOpen(game->Status))
            return Fail(Errors::General::ParameterValidationFailed(), "the game is still open");
        // A repeated DELETE finds the row in place, changes nothing and succeeds again.
        Db.Execute("INSERT OR IGNORE INTO hidden_games (user_id, game_id) VALUES (?1, ?2)",
            {std::int64_t(call.Caller->Id), id});
        return OkWithoutData();
    }

    // The first parameter of that name decides, and its whole value must be a number: "12" is
    // read, while "12x", an empty value or one too large for 64 bits gives nullopt. A batch entry
    // carries no query, so a route that needs such a number is refused there.
    static std::optional<std::int64_t> QueryNumber(const Call& call, std::string_view name)
    {
        for (const auto& [key, value] : call.Query) {
            if (key != name)
                continue;
            std::int64_t number = 0;
            const auto* end = value.data() + value.size();
            if (auto [ptr, error] = std::from_chars(value.data(), end, number); error == std::errc {} && ptr == end)
                return number;
            return std::nullopt;
        }
        return std::nullopt;
    }

    // The record of the finished games between the caller and another player, from the caller's side: how many
    // were played and the current run of wins (the caller's positive, the other's negative; a tie ends a run).
    Outcome PvpStatistics(Call& call)
    {
        const auto userId = QueryNumber(call, "userId");
        const auto opponentId = QueryNumber(call, "opponentId");
        if (!userId || !opponentId)
            return Fail(Errors::General::ParameterValidationFailed(), "userId and opponentId are needed");
        if (*userId != call.Caller->Id)
            return Fail(Errors::General::Unauthorized(), "statistics of another player's games");
        auto reply = std::make_shared<DazuPvPStatisticsDocument>();
        bool runOpen = true;
        // The newest game comes first, because the run is counted back from the present. A
        // finished game is not saved again, as SubmitTurn refuses it, so updated_at is the time at
        // which it ended.
        for (const auto& row : Db.Query("SELECT id FROM games WHERE (player1 = ?1 AND player2 = ?2) OR "
                                        "(player1 = ?2 AND player2 = ?1) ORDER BY updated_at DESC",
                 {*userId, *opponentId})) {
            auto game = LoadGame(row.Text(0));
            if (!game || IsOpen(game->Status))
                continue;
            ++reply->TotalPlayed;
            if (!runOpen)
                continue;
            // Only a game with status Won gives 1 or -1; a tie, a resignation or any other ending
            // gives 0, which ends the run. Win, win, loss, win from the newest back makes a streak
            // of 2: the loss has the other sign and closes the run, and the fourth game adds only
            // to TotalPlayed.
            const int side = game->Status != GameStatus::Won || !game->WinningPlayerId ? 0
                : *game->WinningPlayerId == *userId                                    ? 1
                                                                                       : -1;
            if (side == 0 || (reply->WinLossStreak != 0 && (reply->WinLossStreak > 0) != (side > 0)))
                runOpen = false;
            else
                reply->WinLossStreak += side;
        }
        return Ok(reply);
    }

    // The server keeps no rivalries: every rival's statistics are empty.
    Outcome RivalryStatistics(Call&) { return Ok(std::make_shared<RivalryStatsResponse>()); }

    // The dice of each roll must come from the player's queue: the first roll takes the first five
    // values; in each later roll a die held in the roll before keeps its face and every other die takes
    // the next value, in position order.
    static bool RollsFollowQueue(const std::vector<std::vector<Roll>>& rolls, const std::vector<std::int32_t>& queue)
    {
        // Counts the dice taken from the queue over all rolls. With the queue 3 5 5 1 6 2 4 1, the
        // first roll must be 3 5 5 1 6. If both fives are held, the second must be 2 5 5 4 1: the
        // three free places take 2, 4 and 1 in order, and `next` ends at 8.
        std::size_t next = 0;
        for (std::size_t r = 0; r < rolls.size(); ++r) {
            if (rolls[r].size() != 5)
                return false;
            for (std::size_t p = 0; p < 5; ++p) {
                // It is the Kept mark of the roll before that counts; the marks of the current
                // roll matter for the next one. A queue that runs out makes the rolls invalid
                // instead of being read past its end.
                if (r > 0 && rolls[r - 1][p].Kept) {
                    if (rolls[r][p].Die != rolls[r - 1][p].Die)
                        return false;
                } else if (next >= queue.size() || rolls[r][p].Die != queue[next++]) {
                    return false;
                }
            }
        }
        return true;
    }

    // Each check works on a game loaded for this call, and nothing is stored before Apply. A
    // refusal at any point therefore leaves the saved game as it was, even if fields of the local
    // copy have changed already.
    Outcome SubmitTurn(Call& call)
    {
        auto request = Decode<TurnCreateRequest>(call);
        if (!request)
            return Fail(Errors::General::SerializationError(), "turn body");
        if (!request->GameId)
            return Fail(Errors::Games::InvalidGameId(), "no game id");
        auto loaded = LoadGame(*request->GameId);
        if (!loaded)
            return Fail(Errors::Games::DoesntHaveGame(), "no such game");
        GameDto& game = *loaded;
        const std::int32_t me = call.Caller->Id;
        if (game.Player1->UserId != me && game.Player2->UserId != me)
            return Fail(Errors::Games::NotYourGame(), "not a player of the game");
        const bool iAmPlayer1 = game.Player1->UserId == me;
        // Both names are references into `game`, so a change to the player below is part of what
        // Apply saves.
        PlayerDto& player = iAmPlayer1 ? *game.Player1 : *game.Player2;
        PlayerDto& opponent = iAmPlayer1 ? *game.Player2 : *game.Player1;
        if (!IsOpen(game.Status))
            return Fail(Errors::Turns::GameNotPlayable(), "game is over");
        const std::int64_t now = UnixNow();

        // This comes before the test of whose turn it is, so a player can resign while the
        // opponent is to move. Neither path needs a score sheet or dice. Declining is left to the
        // challenged player, and only until their first turn has accepted the game.
        if (request->Resigned || request->Declined) {
            if (request->Declined && (iAmPlayer1 || game.IsGameAccepted))
                return Fail(Errors::Turns::InvalidStateTransition(), "only an unaccepted request can be declined");
            game.Status = request->Declined ? GameStatus::Rejected : GameStatus::Resigned;
            if (request->Resigned) {
                game.ResigningPlayerId = me;
                game.WinningPlayerId = opponent.UserId;
            }
            game.GameOverDate = FromUnix(now);
            return Apply(call, game, opponent.UserId, PushMessageType::Forfeit,
                call.Caller->Name + (request->Declined ? " declined your game" : " resigned"));
        }
        if (game.CurrentPlayerId != me)
            return Fail(Errors::Turns::NotYourTurn(), "turn out of order");
        // The version arrives as text, and reading it may throw, which is answered as out of sync.
        // A missing version counts as 0 and so fits a player who has not moved yet. A turn built
        // on an older state of the sheet is refused by the comparison.
        std::optional<std::uint64_t> version;
        try {
            version = request->GetStateVersion();
        } catch (const std::exception&) {
            return Fail(Errors::Turns::StateVersionOutOfSync(), "state version is not a number");
        }
        if (version.value_or(0) != player.StateVersion.value_or(0))
            return Fail(Errors::Turns::StateVersionOutOfSync(), "state version differs");
        if (request->UsedBonusRoll && player.GameBonusRollCount <= 0)
            return Fail(Errors::Turns::AttemptToUseBonusRollWhenThereIsNone(), "no bonus roll");
        // Both sheets are checked for their presence and for 13 cells here because the loop and
        // the look-ups below index them without further tests.
        if (!request->State || !request->State->GameBoard || request->State->GameBoard->size() != BoardCells
            || !player.State || !player.State->GameBoard || player.State->GameBoard->size() != BoardCells)
            return Fail(Errors::Turns::InvalidStateTransition(), "no score sheet of 13 cells");

        const auto& before = *player.State->GameBoard;
        const auto& after = *request->State->GameBoard;
        // A turn may change one cell, from -1 (open) to 0 or more. Zero is allowed, for a category
        // the dice do not fit. A second changed cell, a cell that was already scored or a negative
        // value is refused, and so the rest of the sheet is known to equal the stored one.
        std::optional<std::size_t> scored;
        for (std::size_t i = 0; i < BoardCells; ++i) {
            if (before[i] == after[i])
                continue;
            if (scored || before[i] != -1 || after[i] < 0)
                return Fail(Errors::Turns::InvalidStateTransition(), "a turn scores exactly one open cell");
            scored = i;
        }
        if (!scored)
            return Fail(Errors::Turns::InvalidStateTransition(), "no cell scored");

        // The rolls inside the state come first; the list beside it is used only when the state
        // has none. Whichever is chosen is what gets checked and stored.
        std::vector<std::vector<Roll>> rolls = request->State->Rolls.value_or(std::vector<std::vector<Roll>> {});
        if (rolls.empty() && request->Rolls)
            rolls = *request->Rolls;
        // The rules give the normal number of rolls, and a bonus roll adds one. That the player
        // owns a bonus roll was checked above.
        const std::size_t allowedRolls
            = static_cast<std::size_t>(Rules.MaximumNumberOfRolls()) + (request->UsedBonusRoll ? 1 : 0);
        if (rolls.empty() || rolls.size() > allowedRolls)
            return Fail(Errors::Turns::DazuMismatch(), "roll count");
        // A queue one roll longer serves a bonus roll.
        std::vector<std::int32_t> queue = player.RolledDazu.value_or(std::vector<std::int32_t> {});
        if (!RollsFollowQueue(rolls, queue))
            return Fail(Errors::Turns::DazuMismatch(), "dice are not the issued ones");

        std::vector<std::int32_t> dice;
        // Only the last roll scores; the earlier ones matter for the check against the queue.
        for (const Roll& roll : rolls.back())
            dice.push_back(roll.Die);
        const auto category = static_cast<RollCategory>(*scored);
        const int base = GameboardScoringRules::ScoreRollForCategory(&Rules, dice, category);
        std::set<int> allowed {base};
        const bool isFiveOfAKind = Rules.ScoreRollForCategory(dice, RollCategory::Quintara) > 0;
        // Read from the sheet before this turn, and it must be above zero: a Quintara cell that is
        // still open (-1) or was filled with 0 earns no bonus.
        const bool qualifies = before[static_cast<std::size_t>(RollCategory::Quintara)] > 0;
        if (isFiveOfAKind && qualifies && category != RollCategory::Quintara) {
            const int joker = GameboardScoringRules::ScoreRollForCategoryWithQuintara(&Rules, dice, category);
            const int bonus = Rules.FiveOfAKindBonusValue();
            // A further five of a kind may be scored normally or as a joker, each with or without
            // the bonus. If the base were 0, the joker score 25 and the bonus 100, the values 0,
            // 25, 100 and 125 would pass. The set drops values that coincide.
            allowed.insert({joker, base + bonus, joker + bonus});
        }
        if (!allowed.contains(after[*scored]))
            return Fail(Errors::Turns::InvalidStateTransition(), "score does not match the dice");

        // The opponent's board replays this roll from it: the cell, what it scored and the dice it scored with.
        auto lastRoll = std::make_shared<LastRollDto>();
        lastRoll->Category = category;
        lastRoll->Points = after[*scored];
        lastRoll->Ruvo = dice;
        player.LastRoll = lastRoll;
        game.LastRoll = lastRoll;

        // The client's state is taken over, then the values the server can work out itself are put
        // in their place: the turn count follows from the stored state, and the rolls are the ones
        // just checked.
        auto state = std::make_shared<ClientGameState>(*request->State);
        state->TurnCount = player.State->TurnCount + 1;
        state->Rolls = rolls;
        player.State = state;
        // The player's next turn has to quote this number, so the state the client had before this
        // turn is out of date from here on.
        player.StateVersion = version.value_or(0) + 1;
        player.Score = static_cast<std::int32_t>(state->GetScore());
        // The dice of the player's next turn are drawn now and reach the client with this reply.
        // The opponent's view leaves them out.
        player.RolledDazu = NewDiceQueue();
        if (request->UsedBonusRoll)
            --player.GameBonusRollCount;
        // The challenged player accepts by playing, with no separate call for it. The end of the
        // game is tested afterwards, so a final status is not overwritten by Playing.
        if (!iAmPlayer1 && !game.IsGameAccepted) {
            game.IsGameAccepted = true;
            game.AcceptedDate = FromUnix(now);
            game.Status = GameStatus::Playing;
        }
        game.LastMoveDate = FromUnix(now);
        game.CurrentPlayerId = opponent.UserId;
        const auto full = [](const PlayerDto& p) { return p.State && p.State->GetScoreCount() == int(BoardCells); };
        // The game ends when both sheets are full, not when the first one is. The opponent's score
        // is the one stored with their last turn, so the two can be compared directly.
        if (full(player) && full(opponent)) {
            game.GameOverDate = FromUnix(now);
            if (player.Score == opponent.Score) {
                game.Status = GameStatus::Tied;
            } else {
                game.Status = GameStatus::Won;
                game.WinningPlayerId = player.Score > opponent.Score ? player.UserId : opponent.UserId;
            }
        }
        AfterCommit.push_back([this] { ++TurnsApplied; });
        return Apply(call, game, opponent.UserId, PushMessageType::Turn, call.Caller->Name + " played a turn");
    }

    // A push about the game to the recipient's device, when their latest device open gave a push token: published
    // on that token's own channel once the change is committed, and kept a while for a device whose relay is away
    // (a phone's push service holds it too). No other player's token is looked at.
    void PushAfterCommit(std::int32_t recipientId, const User& sender, PushMessageType type, const std::string& gameId,
        const std::string& text)
    {
        // The push token is read inside the transaction and the channel is derived from it at
        // once, so the callback needs no database later. Without a token the method does nothing,
        // and the change to the game goes on regardless.
        auto row = Db.QueryOne("SELECT push_token FROM users WHERE id = ?1", {std::int64_t(recipientId)});
        if (!row || row->IsNull(0))
            return;
        // The id lets the device drop a push that reaches it twice.
        const std::string pushId = Guid::NewGuid().ToString();
        const nlohmann::json message {{"Type", static_cast<std::int32_t>(type)}, {"GameId", gameId},
            {"RecipientId", recipientId}, {"SenderUserId", sender.Id}, {"Text", text}, {"PushId", pushId},
            {"Params", {{"NotificationGuid", pushId}}}};
        // The message is put in as a JSON text within the JSON payload, so the receiver has to
        // parse twice: the payload first, then its "Message".
        const nlohmann::json payload {{"notification_type", "remote"}, {"Message", message.dump()}};
        // The callback runs after this method has returned, so it holds its texts by value. Only
        // the hub is held by reference, and it outlives this object.
        AfterCommit.push_back([this, channel = sdk::RelayPushService::ChannelFor(row->Text(0)), text = payload.dump()] {
            OnRealtimeThread([&hub = Realtime, channel, text] {
                hub.PublishOrKeep(channel, sdk::RelayPushService::PushEventName, text);
            });
        });
    }

    // Stores the changed game, tells the opponent once the change is committed (their private channel and a push
    // to their device), and answers with the caller's view.
    Outcome Apply(Call& call, GameDto& game, std::int32_t opponentId, PushMessageType push, const std::string& pushText)
    {
        // The version is raised before saving and before the views are made, so the record, the
        // opponent's event and the reply all carry the same number. ListGames compares it to find
        // what a client has missed, so a change saved without raising it would not show up there.
        ++game.Version;
        SaveGame(game, false);
        auto forOpponent = std::make_shared<GameGetResponse>();
        forOpponent->Game = ViewFor(game, opponentId);
        auto eventBytes = Serializer.Serialize(*forOpponent);
        // If the event cannot be encoded, the move still stands and the opponent learns of it from
        // the next games list. The event's UniqueId joins the game id and the version, so it
        // differs for each change of a game.
        if (eventBytes) {
            nlohmann::json envelope {{"Type", "GameGetResponse"},
                {"Base64Data", crypto::Base64Encode(eventBytes.Value())},
                {"UniqueId", *game.GameId + ":" + std::to_string(game.Version)}};
            AfterCommit.push_back([this, channel = "private-" + std::to_string(opponentId), text = envelope.dump()] {
                OnRealtimeThread([&hub = Realtime, channel, text] { hub.Publish(channel, "GameGetResponse", text); });
            });
        }
        PushAfterCommit(opponentId, *call.Caller, push, *game.GameId, pushText);
        auto reply = std::make_shared<GameGetResponse>();
        reply->Game = ViewFor(game, call.Caller->Id);
        return Ok(reply);
    }

    // ---- dispatch

    static bool NeedsCaller(const std::string& key)
    {
        // A list of exceptions: any key not named here needs a session, so a new route is closed
        // until it is added. The entries of a batch pass through the same test one by one.
        return key != "POST users" && key != "POST me/sessions" && key != "GET me/sessions/autologin"
            && key != "POST device/open" && key != "GET config" && key != "GET config/features"
            && key != "GET inappmessaging/messages";
    }

    Outcome Dispatch(Call& call)
    {
        const std::string key = call.Method + " " + call.Route;
        Handler handler = nullptr;
        std::optional<std::string> gameId;
        // The exact routes are tried first, then the patterns. "games/" is 6 characters long, so
        // "games/abc" gives the id "abc", while "games/" and "games/abc/x" match nothing here. At
        // most one of `handler` and `gameId` is set.
        if (auto found = Routes.find(key); found != Routes.end())
            handler = found->second;
        else if ((call.Method == "GET" || call.Method == "DELETE") && call.Route.starts_with("games/")
            && call.Route.find('/', 6) == std::string::npos && call.Route.size() > 6)
            gameId = call.Route.substr(6);
        else if (call.Method == "GET" && IsRivalryStatsRoute(call.Route))
            handler = &Impl::RivalryStatistics;
        else if (call.Method == "POST" && call.Route.starts_with("rewarded-ads/redeem/")
            && call.Route.size() > std::string_view("rewarded-ads/redeem/").size())
            handler = &Impl::RedeemRewardedAdsBonus;
        if (!handler && !gameId) {
            // The content manifest is the same for everybody, and asked for before any login.
            if (auto manifest = ContentManifest(call))
                return std::move(*manifest);
        }
        if (!handler && !gameId)
            return Fail(
                Errors::General::EntityNotFound(), "unknown route " + call.Method + " " + call.Route.substr(0, 80));
        // Handlers read call.Caller without a test of their own, so this has to stay ahead of
        // every call to them. Routes found by pattern are not among the exceptions and need a
        // session too; the content manifest has already returned above.
        if ((gameId || NeedsCaller(key)) && !call.Caller)
            return Fail(Errors::Sessions::SessionTokenRequired(), "route needs a session");
        if (gameId)
            return call.Method == "DELETE" ? HideGame(call, *gameId) : GetGame(call, *gameId);
        return (this->*handler)(call);
    }

    // "me/rivalries/{rival's id}/stats"
    static bool IsRivalryStatsRoute(std::string_view route)
    {
        constexpr std::string_view prefix = "me/rivalries/";
        constexpr std::string_view suffix = "/stats";
        // The length must exceed prefix and suffix together, so that at least one character is
        // left for the id and the subtraction below cannot wrap round. "me/rivalries/42/stats"
        // leaves "42".
        if (!route.starts_with(prefix) || !route.ends_with(suffix) || route.size() <= prefix.size() + suffix.size())
            return false;
        const auto id = route.substr(prefix.size(), route.size() - prefix.size() - suffix.size());
        return std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    // One entry of a batch as the server reads it.
    struct BatchEntry {
        std::string Method;
        std::string Route;
        Bytes Body; // unscrambled
        bool Obfuscated = false;
    };

    // Expects the outer body already unscrambled. Batch reads the entries to run them, and
    // RestoreSessions reads the same body again for a retry; the order is kept, so entry i still
    // belongs to stored reply i.
    std::optional<std::vector<BatchEntry>> ReadBatch(const ApiRequest& http, const Bytes& body, std::string& problem)
    {
        auto entries = Serializer.Deserialize<std::vector<BatchedRequest>>(body);
        if (!entries) {
            problem = entries.Error().Message;
            return std::nullopt;
        }
        std::vector<BatchEntry> read;
        for (const auto& entry : entries.Value()) {
            BatchEntry one;
            one.Method = std::string(wire::EnumToString(entry.Method));
            // The route table has its methods in capitals, so the enum's name is raised to match:
            // 'o' is 111 and becomes 79, 'O'. Without this no entry would find its handler.
            std::transform(one.Method.begin(), one.Method.end(), one.Method.begin(),
                [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
            one.Route = entry.MethodName.value_or("");
            if (entry.Content)
                one.Body.assign(entry.Content->begin(), entry.Content->end());
            std::optional<std::string> encrypted;
            if (entry.Headers)
                encrypted = net::FindHeader(
                    net::HttpHeaderList(entry.Headers->begin(), entry.Headers->end()), EncryptedHeader);
            // The header of the request around the batch counts for all its entries; otherwise
            // each entry speaks for itself. Entry bodies are scrambled on their own, inside the
            // batch body, so they need this second step after Handle has unscrambled the whole.
            one.Obfuscated = IsEncrypted(encrypted) || IsEncrypted(http.Header(EncryptedHeader));
            if (one.Obfuscated)
                Scramble(one.Body);
            read.push_back(std::move(one));
        }
        return read;
    }

    // Runs the entries in order, and a refused entry does not stop the others: the batch as a
    // whole succeeds, and each refusal sits in its own place in the reply. Clients match the
    // replies by position, so each entry adds exactly one.
    Outcome Batch(const ApiRequest& http, Call& outer)
    {
        std::string problem;
        auto entries = ReadBatch(http, outer.Body, problem);
        if (!entries)
            return Fail(Errors::General::SerializationError(), "batch body: " + problem);
        if (entries->size() > MaxBatchEntries)
            return Fail(Errors::General::BatchSizeLimitExceeded(), "batch too long");
        BatchedResponse reply;
        reply.Data.emplace();
        BatchedResponse kept;
        kept.Data.emplace();
        bool keptDiffers = false;
        for (auto& entry : *entries) {
            Call call;
            call.Method = entry.Method;
            call.Route = entry.Route;
            call.Body = std::move(entry.Body);
            // All entries run as the caller of the request. An account that an earlier entry
            // creates or logs in to does not become the caller of a later one.
            call.Caller = outer.Caller;
            call.SessionToken = outer.SessionToken;
            call.Host = outer.Host;
            // The savepoint limits a rollback to this entry. If the second of three entries is
            // refused, the changes of the first and third remain and are committed together.
            Db.Execute("SAVEPOINT entry");
            Outcome outcome;
            try {
                outcome = call.Route == "$batch" || call.Route == "$batchparallel"
                    ? Fail(Errors::General::ParameterValidationFailed(), "nested batch")
                    : Dispatch(call);
            } catch (...) {
                // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to
                // follow. The exception then goes on to Handle, which gives up the whole batch.
                Db.Execute("ROLLBACK TO entry");
                Db.Execute("RELEASE entry");
                throw;
            }
            if (outcome.Error)
                Db.Execute("ROLLBACK TO entry");
            Db.Execute("RELEASE entry");
            if (entry.Obfuscated) {
                // The reply goes back in the form the entry came in, and the form to be stored is
                // scrambled with it, because RestoreSessions expects stored entries just as they
                // were sent.
                Scramble(outcome.Reply);
                if (outcome.Kept)
                    Scramble(*outcome.Kept);
            }
            keptDiffers = keptDiffers || outcome.Kept.has_value();
            // This has to come before the next line, which moves the reply's bytes away. Entries
            // without a stored form of their own are kept as they are.
            kept.Data->push_back(outcome.Kept.value_or(outcome.Reply));
            reply.Data->push_back(std::move(outcome.Reply));
        }
        auto bytes = Serializer.Serialize(reply);
        auto keptBytes = keptDiffers ? Serializer.Serialize(kept) : Serializer.Serialize(reply);
        if (!bytes || !keptBytes)
            return Fail(Errors::General::InternalServerError(), "encoding the batch reply failed");
        Outcome outcome {nullptr, std::move(bytes).Value(), std::nullopt};
        if (keptDiffers)
            outcome.Kept = std::move(keptBytes).Value();
        return outcome;
    }

    // A login reply stored without its token, with a session again: see SessionFor.
    Bytes RestoreSession(Bytes stored, const Call& call)
    {
        auto reply = Serializer.Deserialize<Response<UserLoginResponse>>(stored);
        // Only a successful login reply whose token is missing is completed. A refusal, an
        // unreadable reply or one that still has its token goes back unchanged.
        if (!reply || !reply.Value().Succeeded() || !reply.Value().Data || reply.Value().Data->SecretKey)
            return stored;
        auto data = std::make_shared<UserLoginResponse>(*reply.Value().Data);
        // This may write a new session to the database, so the transaction around it has to be
        // committed, or the token given out would be unknown at the next request.
        data->SecretKey = SessionFor(data->Id, call);
        auto bytes = Serializer.Serialize(Response<UserLoginResponse>(std::move(data)));
        return bytes ? std::move(bytes).Value() : stored;
    }

    // The stored reply of a request, as it goes out again: a session it handed out is handed out again
    // (alone or as an entry of a batch), because the store never keeps the token.
    Bytes RestoreSessions(const ApiRequest& http, const Call& call, Bytes stored)
    {
        if (call.Route != "$batch" && call.Route != "$batchparallel")
            return IssuesSession(call.Method, call.Route) ? RestoreSession(std::move(stored), call) : stored;
        std::string problem;
        auto entries = ReadBatch(http, call.Body, problem);
        auto replies = Serializer.Deserialize<BatchedResponse>(stored);
        if (!entries || !replies || !replies.Value().Data)
            return stored;
        BatchedResponse batch = std::move(replies).Value();
        bool changed = false;
        // The shorter of the two lists sets the end, so a difference in length cannot lead past
        // either one.
        for (std::size_t i = 0; i < std::min(entries->size(), batch.Data->size()); ++i) {
            const BatchEntry& entry = (*entries)[i];
            if (!IssuesSession(entry.Method, entry.Route))
                continue;
            // Works on a copy in clear form: unscramble, put the session in, scramble again. Each
            // of the two steps depends on the entry's own mark, since a batch can mix both kinds.
            Bytes one = (*batch.Data)[i];
            if (entry.Obfuscated)
                Scramble(one);
            one = RestoreSession(std::move(one), call);
            if (entry.Obfuscated)
                Scramble(one);
            (*batch.Data)[i] = std::move(one);
            changed = true;
        }
        if (!changed)
            return stored;
        auto bytes = Serializer.Serialize(batch);
        return bytes ? std::move(bytes).Value() : stored;
    }

    // Heartbeat and the realtime events API need no database: they are answered on the I/O thread.
    std::optional<HttpResult> HandleWithoutDatabase(const ApiRequest& request)
    {
        // These routes are answered before any signature check by Handle, and their replies carry
        // no signature from Signed. The method uses neither Serializer nor AfterCommit, which
        // belong to the other thread. nullopt means that the request is for Handle.
        if (request.Route == "heartbeat") {
            // The success envelope in JSON, both keys written without spaces: the client's reconnect probe
            // counts the server as back only when it sees "Error":null and "IsSuccess":true.
            HttpResult result;
            const std::string body = request.Method == "GET" ? R"({"Error":null,"IsSuccess":true})"
                                                             : R"({"Error":null,"IsSuccess":false})";
            result.Status = request.Method == "GET" ? 200 : 405;
            result.Body.assign(body.begin(), body.end());
            return Dated(std::move(result));
        }
        if (Realtime.IsEventsApiRoute(request))
            return Dated(Realtime.HandleEventsApi(request));
        if (request.Route.starts_with(ContentFilesRoute)) {
            // The content archives, fetched as plain files (the manifest carries their digest).
            HttpResult result;
            if (request.Method != "GET") {
                result.Status = 405;
            } else if (request.Route.substr(ContentFilesRoute.size()) != BundleManifestItem) {
                result.Status = 404;
            } else {
                result.ContentType = "application/zip";
                result.Body = BundleManifestArchive;
            }
            return Dated(std::move(result));
        }
        return std::nullopt;
    }

    // The order is fixed: the signature over the received bytes, then unscrambling, then the
    // session, then the transaction. A request with a wrong signature never reaches the database.
    // Exceptions from the work inside become replies here, so the caller gets a signed answer for
    // those too.
    HttpResult Handle(const ApiRequest& request)
    {
        const auto token = request.Header(SessionTokenHeader);
        const bool obfuscated = IsEncrypted(request.Header(EncryptedHeader));
        // Used for successes and refusals alike. It scrambles a copy and signs afterwards, so the
        // signature fits the bytes that are sent.
        const auto reply = [&](const Outcome& outcome) {
            Bytes body = outcome.Reply;
            if (obfuscated)
                Scramble(body);
            return Dated(Signed(request, token, obfuscated, outcome.Error ? outcome.Error->StatusCode : 200, body));
        };

        const auto signature = request.Header(SignatureHeader);
        const std::string message = RequestSigningUtility::BuildMessageString(request.Method, request.Route,
            request.RawQuery, obfuscated, request.Body, 0, static_cast<std::int32_t>(request.Body.size()));
        // The key is derived from the token as it was sent, before it is known whether the token
        // belongs to anyone; without one the default token is used. An unknown token with a
        // matching signature gets past this point and is refused at the look-up below.
        const std::string expected = RequestSigningUtility::ComputeSignature(
            RequestSigningUtility::DeriveSigningKey(token.value_or(DefaultToken), SigningSecret), message);
        if (!signature || !ConstantTimeEquals(*signature, expected))
            return reply(Fail(Errors::General::RequestMustBeSigned(), "request signature missing or wrong"));

        Call call;
        call.Method = request.Method;
        call.Route = request.Route;
        call.Body = request.Body;
        call.Host = request.Header("Host").value_or("");
        call.Query = request.Query;
        if (obfuscated)
            Scramble(call.Body);
        // Both are left over from the request before. A budget not refilled would soon refuse
        // every login, and an event not cleared would go out with a request that has nothing to do
        // with it.
        PasswordChecksLeft = PasswordChecksPerRequest;
        AfterCommit.clear();
        Outcome outcome;
        int status = 200;
        try {
            if (token) {
                call.Caller = UserBy(UserKey::SessionTokenHash, TokenHash(*token));
                if (!call.Caller)
                    return reply(Fail(Errors::Sessions::SessionTokenInvalid(), "unknown session"));
                call.SessionToken = token;
            }
            // A state-changing request with a nonce is applied once: a retry from the same caller, with the same
            // route and the same bytes, gets the reply of the first; the nonce reused for anything else is a
            // conflict, and answers nothing of the first.
            const bool changesState = request.Method != "GET";
            const auto nonce = request.QueryValue("c_nonce");
            // The hash is over the body as received, still scrambled if it was. A retry has to
            // repeat those bytes exactly to count as the same request.
            const auto digest = crypto::Sha256(std::span<const std::uint8_t>(request.Body));
            const Bytes bodyHash(digest.begin(), digest.end());
            // Calls without a session, such as a login, share the caller number 0 among the
            // applied requests.
            const std::int64_t callerId = call.Caller ? call.Caller->Id : 0;
            Db.InTransaction([&] {
                const std::int64_t now = UnixNow();
                if (changesState && nonce) {
                    // Looked up inside the transaction that would also apply the request, so the
                    // answer and the change belong together. A row older than 24 hours is passed
                    // over as if the nonce were new.
                    if (auto applied = Db.QueryOne("SELECT caller, route, body_hash, status, reply FROM "
                                                   "applied_requests WHERE nonce = ?1 AND created_at > ?2",
                            {*nonce, now - AppliedRequestSeconds})) {
                        if (applied->Int(0) != callerId || applied->Text(1) != request.Route
                            || applied->Blob(2) != bodyHash) {
                            outcome = Fail(
                                Errors::General::EntityConflict(), "nonce reused by another caller, route or body");
                            return false;
                        }
                        Log->Info("request " + request.Route + " was applied before; sending its reply again");
                        // Neither Dispatch nor Batch runs on this path, so a retry changes no game
                        // and sends no second event or push. At most a new session is written for
                        // a login.
                        outcome.Reply = RestoreSessions(request, call, applied->Blob(4));
                        status = static_cast<int>(applied->Int(3));
                        return true; // a session handed out again is kept
                    }
                }
                outcome = request.Route == "$batch" || request.Route == "$batchparallel" ? Batch(request, call)
                                                                                         : Dispatch(call);
                // Returning false undoes the work. Nothing is recorded for a refused request, so a
                // retry with the same nonce is carried out afresh and may succeed.
                if (outcome.Error)
                    return false;
                if (changesState && nonce) {
                    // Expired rows are removed whenever a new one is stored, so no separate
                    // clean-up is needed. The limit is the exact opposite of the look-up's: a row
                    // that can still be found is not deleted.
                    Db.Execute("DELETE FROM applied_requests WHERE created_at <= ?1", {now - AppliedRequestSeconds});
                    // Written in the same transaction as the change, so there is never an applied
                    // request without its stored reply or the reverse. The bytes are stored before
                    // the outer scrambling, which is done anew each time they are sent.
                    Db.Execute("INSERT OR REPLACE INTO applied_requests (nonce, caller, route, body_hash, status, "
                               "reply, created_at) VALUES (?1, ?2, ?3, ?4, 200, ?5, ?6)",
                        {*nonce, callerId, request.Route, bodyHash, outcome.Kept.value_or(outcome.Reply), now});
                }
                return true;
            });
        } catch (const DatabaseBusy& busy) {
            Log->Warn("request " + request.Route.substr(0, 80) + ": " + busy.what() + "; answering 503");
            // The events queued so far belong to work that was undone and must not be sent.
            AfterCommit.clear();
            // The status is set on a copy, so the error object handed out by Errors stays as it
            // is. The nonce was not recorded, so a client that waits the second named in
            // Retry-After can send the same request again.
            auto error = std::make_shared<Error>(*Errors::General::ServiceUnavailable());
            error->StatusCode = 503;
            HttpResult result = reply(Fail(error, "the database is locked"));
            result.Headers.emplace_back("Retry-After", "1");
            return result;
        } catch (const std::exception& e) {
            Log->Error("request " + request.Route.substr(0, 80) + " failed: " + e.what());
            AfterCommit.clear();
            return reply(Fail(Errors::General::InternalServerError(), "internal failure"));
        }
        // Reached only after InTransaction has returned, so a player who reacts to an event at
        // once finds the change already stored.
        if (!outcome.Error) {
            for (auto& send : AfterCommit)
                send();
        }
        AfterCommit.clear();
        HttpResult result = reply(outcome);
        if (!outcome.Error)
            result.Status = status;
        return result;
    }

    // The date is added after signing. It is not part of the signed message, which covers the
    // method, route, query and body.
    static HttpResult Dated(HttpResult result)
    {
        result.Headers.emplace_back("Date", HttpDate());
        return result;
    }
};

GameApi::GameApi(Database& database, RealtimeHub& realtime, std::shared_ptr<ILogger> log,
    std::function<void(std::function<void()>)> onRealtimeThread)
    : _impl(std::make_unique<Impl>(database, realtime, std::move(log), std::move(onRealtimeThread)))
{ }

// Defined here because the unique_ptr needs the complete Impl to destroy it, and Impl is defined
// in this file.
GameApi::~GameApi() = default;

std::optional<HttpResult> GameApi::HandleWithoutDatabase(const ApiRequest& request)
{
    return _impl->HandleWithoutDatabase(request);
}

HttpResult GameApi::Handle(const ApiRequest& request)
{
    return _impl->Handle(request);
}

std::uint64_t GameApi::TurnsApplied() const
{
    return _impl->TurnsApplied;
}

// Builds a reply for a request that could not be read, so there is no route or token to sign it
// with and it goes out unsigned. It uses RefusalSerializer because Handle may be using the other
// one on its own thread. If encoding fails, the status is still sent, with an empty body.
HttpResult GameApi::Refuse(const ReadFailure& failure)
{
    _impl->Log->Warn("unreadable request: " + failure.Reason);
    HttpResult result;
    result.Status = failure.Status;
    // For 413 the client gets a fixed text; for any other status it gets the reader's reason. The
    // log line above has the reason in both cases.
    auto error = failure.Status == 413
        ? std::make_shared<Error>(*Errors::General::ParameterValidationFailed(), "request body too large")
        : std::make_shared<Error>(*Errors::General::ParameterValidationFailed(), failure.Reason);
    auto bytes = _impl->RefusalSerializer.Serialize(Response<>::Failure(error));
    result.ContentType = std::string(ProtobufMime);
    if (bytes)
        result.Body = std::move(bytes).Value();
    return Impl::Dated(std::move(result));
}

} // namespace ruvo::devserver
