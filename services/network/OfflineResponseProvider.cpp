/*
 * Holds the untyped half of the offline answers: the shared registry, the mapping from route to
 * file name, and the reading and writing of baked files. The typed provider asks for a file name,
 * starts its loading routine through StartLoading and gets the bytes from ReadBakedFile; a real
 * reply to be baked goes the other way through WriteBakedFile. File failures end here as log
 * lines, so a bad file or full disk does not stop a request from completing.
 */
#include "services/network/OfflineResponseProvider.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "platform/crypto/Sha256.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/World.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace ruvo {

namespace {

// Plain ASCII ranges keep the result independent of the locale. '%' is left out because it marks
// an escape, so a literal one becomes "%25".
bool IsSafeNameChar(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return true;
    if (c >= 'a' && c <= 'z')
        return true;
    if (c >= '0' && c <= '9')
        return true;
    return c == '-' || c == '_' || c == '.' || c == '=' || c == '+' || c == ',' || c == '@';
}

// Longest name kept as it is; longer ones keep a prefix and a digest of the whole route.
constexpr std::size_t MaxFileNameLength = 200;
// A shortened name has at most 100 + 2 + 32 = 134 characters, well below the limit above.
constexpr std::size_t ShortenedPrefixLength = 100;

// Works byte by byte: "a b" becomes "a%20b", and a two-byte UTF-8 letter becomes two escapes. The
// cast to unsigned char matters, since a negative char would index outside Hex.
std::string Escape(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string name;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsSafeNameChar(c)) {
            name += ch;
        } else {
            name += '%';
            name += Hex[c >> 4];
            name += Hex[c & 0x0F];
        }
    }
    return name;
}

} // namespace

// A function-local static is built on first use, so the registry does not depend on the
// initialisation order of other files.
std::map<std::string, std::shared_ptr<OfflineResponseProvider>>& OfflineResponseProvider::Providers()
{
    static std::map<std::string, std::shared_ptr<OfflineResponseProvider>> providers;
    return providers;
}

std::set<std::string>& OfflineResponseProvider::PendingRoutesToBake()
{
    static std::set<std::string> routes;
    return routes;
}

std::shared_ptr<ILogger> OfflineResponseProvider::Logger()
{
    return LogManager::Instance().GetLogger("OfflineResponseProvider");
}

const ISerializer* OfflineResponseProvider::DefaultSerializer()
{
    const ISerializer* serializer = CommonServiceFactory::GetServiceIfExists<ISerializer>();
    if (!serializer)
        Logger()->Warn("No serializer is registered for offline responses");
    return serializer;
}

// Call this before installing providers: it clears the registry, and InstallProvider hands the
// current runner to each provider it creates. Pending bakes and the feature check are kept.
void OfflineResponseProvider::Initialize(engine::Handle<engine::Component> routineHost)
{
    _runner = std::move(routineHost);
    Providers().clear();
}

bool OfflineResponseProvider::IsProviderInstalled(const std::string& networkRoute)
{
    return Providers().contains(networkRoute);
}

void OfflineResponseProvider::BakeNextResponse(const std::string& networkRoute)
{
    PendingRoutesToBake().insert(networkRoute);
}

void OfflineResponseProvider::RestoreInitialState()
{
    Providers().clear();
    PendingRoutesToBake().clear();
    BakeAllResponses = false;
    _offlineFeatureCheck = nullptr;
    _runner = nullptr;
}

// Without a current world the result is the relative path "OfflineResponses".
std::filesystem::path OfflineResponseProvider::BakedResponsesDirectory()
{
    std::filesystem::path assets;
    if (auto* world = engine::World::Current())
        assets = world->GetApplication().StreamingAssetsPath();
    return assets / std::string(BakedResponsesFolderName);
}

std::string OfflineResponseProvider::BakedResponseFileName(std::string_view networkRoute)
{
    std::string route(networkRoute.substr(0, networkRoute.find('?')));
    for (char& c : route) {
        if (c == '/')
            c = '-';
    }
    std::string name = Escape(route);
    // "", "." and ".." would name the folder itself or its parent. A '.' is never escaped otherwise,
    // so "%2E" cannot come from another route, nor can a lone "%".
    if (name.empty()) {
        name = "%";
    } else if (name.find_first_not_of('.') == std::string::npos) {
        std::string dots;
        for (std::size_t i = 0; i < name.size(); ++i)
            dots += "%2E";
        name = dots;
    }
    if (name.size() <= MaxFileNameLength)
        return name;
    // An escape starting at 99 fills 99 to 101, and 99 + 3 > 100 moves the cut back to 99. One
    // starting at 97 ends before 100, so the cut stays.
    std::size_t cut = ShortenedPrefixLength;
    // Never cut inside a %XX escape.
    if (const auto escape = name.rfind('%', cut); escape != std::string::npos && escape + 3 > cut)
        cut = escape;
    // Digests the route as passed in, query included, so long routes that share a prefix still get
    // different names.
    const auto digest = crypto::Sha256(networkRoute);
    static constexpr char LowerHex[] = "0123456789abcdef";
    // Escape always follows '%' with two hex digits, so "%%" cannot occur in a name that was kept
    // whole.
    std::string shortened = name.substr(0, cut) + "%%";
    for (std::size_t i = 0; i < 16; ++i) {
        shortened += LowerHex[digest[i] >> 4];
        shortened += LowerHex[digest[i] & 0x0F];
    }
    return shortened;
}

std::filesystem::path OfflineResponseProvider::GetBakedResponseFilename(std::string_view networkRoute)
{
    return BakedResponsesDirectory() / BakedResponseFileName(networkRoute);
}

// Exceptions stop here: the caller gets no bytes and answers with an empty response instead.
std::optional<Bytes> OfflineResponseProvider::ReadBakedFile(const std::filesystem::path& file)
{
    // A baked file is one reply; nothing larger than a reply the client accepts is one.
    static constexpr std::uint64_t MaxBakedFileBytes = 32U * 1024U * 1024U;
    try {
        auto bytes = engine::SafeFile::ReadRegularFile(file, MaxBakedFileBytes);
        if (!bytes)
            Logger()->Warn("Baked response file " + file.string() + " cannot be opened");
        return bytes;
    } catch (const std::exception& e) {
        Logger()->Warn("Baked response file " + file.string() + " cannot be read: " + e.what());
        return std::nullopt;
    }
}

void OfflineResponseProvider::WriteBakedFile(
    const std::string& networkRoute, const std::filesystem::path& file, const Bytes& bytes)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Logger()->Warn("Failed to create " + file.parent_path().string() + ": " + error.message());
        return;
    }
    // A name of its own, created exclusively, so that two bakes of one route never write one file.
    const auto temporary = engine::SafeFile::TemporaryPathFor(file);
    // -1 means no descriptor is open, which tells the handler below whether there is one to close.
    int fd = -1;
    try {
        fd = engine::SafeFile::CreateExclusive(temporary);
        engine::SafeFile::WriteAll(fd, bytes, temporary);
        // Ownership is given up before closing, so a failed close is not followed by a second
        // close of a number that may already be reused.
        const int closing = std::exchange(fd, -1);
        if (::close(closing) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot close " + temporary.string());
        // Only a completely written and closed temporary takes the final name; until then an
        // earlier baked file stays readable.
        std::filesystem::rename(temporary, file);
        engine::SafeFile::SyncFolder(file.parent_path());
    } catch (const std::exception& e) {
        if (fd >= 0)
            ::close(fd);
        // The overload with an error code does not throw a filesystem error out of the handler
        // when the temporary was never created.
        std::filesystem::remove(temporary, error);
        Logger()->Warn("Failed to bake the response of " + networkRoute + " to " + file.string() + ": " + e.what());
    }
}

// The routine is moved only in the branch that starts it, so an absent or inactive host leaves it
// intact for the world. On false nothing has run, and the caller loads the file directly.
bool OfflineResponseProvider::StartLoading(engine::Routine routine)
{
    engine::Component* host = _runner.Get();
    if (host && host->IsActiveAndEnabled()) {
        (void)host->StartCoroutine(std::move(routine));
        return true;
    }
    if (auto* world = engine::World::Current()) {
        (void)world->StartCoroutine(std::move(routine));
        return true;
    }
    return false;
}

} // namespace ruvo
