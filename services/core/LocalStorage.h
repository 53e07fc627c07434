#pragma once

// LocalStorage: keeps objects and byte blocks in files between runs. Callers name their files (a full
// path, by convention the application data folder joined with a name that carries the content's format
// version). A stored object file is exactly the default serializer's bytes for the object, each byte
// scrambled (ObfuscatedFileStream); a stored byte file is the given bytes, scrambled. No header.
//
// Threads: the public operations are called on the main thread. Saves and asynchronous reads are jobs on
// the background worker, run one at a time in the order asked; their callbacks run on the main thread in
// a later frame, also when the work failed. The synchronous reads and DeleteObject run on the calling
// thread. The serializer is used from the worker as well (serializers keep no mutable state).
//
// Guarantees:
// - A save never leaves a half-written or emptied file: it writes a temporary file and renames it into
//   place, so a failure leaves the previous file whole.
// - A delete (DeleteObject, CancelQueuedSaves) wins over every save of the same file asked before it and
//   still queued or running: that save is dropped, so it cannot bring the file back. A delete never waits
//   for a save's disk work; a save that it drops in the middle of its commit removes the committed file
//   again before its callback runs.
// - Reading never throws for a missing, unreadable, damaged or corrupt file: it gives none (the type's
//   default), logs the failure (nothing for a file that does not exist) and leaves the file alone. Damage
//   is found by the digest file that every save writes beside its file (ObfuscatedFileStream: an emptied
//   file, a flipped bit, a file cut short, a garbled digest file) or by content that does not parse. The
//   next save of a file read as damaged first moves it aside, with its digest file, as the file's name +
//   DamagedFileSuffix (one copy per file: a later one replaces it; logged), so that a save never writes
//   over what only this device holds (local games). Only regular files are read
//   (a FIFO at the path is refused, never waited on), and a file larger than its kind's limit is refused
//   before anything is allocated for it.
// - A save reports how it ended to a callback that takes a SaveResult (a failure is also logged); a
//   callback without arguments still works and is simply not told.
// - Initialize removes the temporary files that saves interrupted by a kill left in the data folder and
//   the disk-cache folder.
// - Files are private to the user (mode 0600).
// - With file persistence off (OrvantaServices::IsFilePersistenceEnabled false) nothing touches the disk:
//   reads give none, saves and deletes do nothing, and save callbacks run before the call returns.
// Only an empty path on the calling thread throws (std::invalid_argument naming "filePath"), and using the
// asynchronous operations before Initialize is std::logic_error.

#include "core/wire/ISerializer.h"
#include "core/wire/KeyValuePair.h"
#include "core/wire/Record.h"
#include "core/wire/TypeRegistry.h"
#include "platform/engine/Seams.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ruvo {

class BackgroundWork;
namespace engine {
class Component;
}

namespace detail {

// Maps without a wire key of their own (std::map, or an optional one), which local storage writes itself.
template<class T> struct StoredAsTopLevelMap : std::false_type { };
template<class K, class V, class C, class A>
requires(wire::KeyOf<std::map<K, V, C, A>> < 0) struct StoredAsTopLevelMap<std::map<K, V, C, A>> : std::true_type {
    using Map = std::map<K, V, C, A>;
};
template<class M> struct StoredAsTopLevelMap<std::optional<M>> : StoredAsTopLevelMap<M> { };

template<class T> struct IsOptionalMap : std::false_type { };
template<class M> struct IsOptionalMap<std::optional<M>> : std::true_type { };

} // namespace detail

// How a save ended. Ok also when there was nothing to write (persistence off) or when a delete asked
// later dropped the save; otherwise Error says why the file could not be written (the old file stays).
struct SaveResult {
    std::optional<std::string> Error;
    bool Ok() const { return !Error.has_value(); }
};

// The completion of a save: either a callable taking the SaveResult, or a plain one without arguments
// (the existing callers), or none.
class SaveCallback {
public:
    SaveCallback() = default;
    SaveCallback(std::nullptr_t) { }
    template<class F>
    requires std::is_invocable_v<F&, const SaveResult&> SaveCallback(F f)
        : _call(std::move(f))
    { }
    template<class F>
    requires(!std::is_invocable_v<F&, const SaveResult&> && std::is_invocable_v<F&>) SaveCallback(F f)
    {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!static_cast<bool>(f)) {
                return; // an empty std::function
            }
        }
        _call = [f = std::move(f)](const SaveResult&) mutable { f(); };
    }

    explicit operator bool() const { return static_cast<bool>(_call); }
    void operator()(const SaveResult& result) const
    {
        if (_call) {
            _call(result);
        }
    }

private:
    std::function<void(const SaveResult&)> _call;
};

class LocalStorage {
public:
    using Callback = std::function<void()>;
    using DataCallback = std::function<void(std::optional<Bytes>)>;

    // The largest file of each kind that a read accepts: stored objects (serialized records), stored byte
    // blocks, and plain files. A larger file is refused as damaged before anything is allocated for it.
    static constexpr std::uint64_t MaxObjectFileBytes = 16U * 1024U * 1024U;
    static constexpr std::uint64_t MaxDataFileBytes = 64U * 1024U * 1024U;
    static constexpr std::uint64_t MaxPlainFileBytes = 64U * 1024U * 1024U;
    // Added to the name of a damaged file kept aside by the save that replaces it.
    static constexpr const char* DamagedFileSuffix = ".damaged";

    // Test support: called on the worker inside each commit, after the save checked that no delete dropped
    // it and before the file is written into place. Empty in the client.
    static inline engine::Hook<void(const std::string& filePath)> WhileCommittingForTesting {
        "LocalStorage::WhileCommittingForTesting", engine::OptionalHook {}};

    LocalStorage() = delete;

    // Adds a background worker component to the host's object and keeps its worker; takes the default
    // serializer (ISerializer) from the service locator; removes stale temporary files of interrupted saves.
    // Called once by the services' start-up.
    static void Initialize(engine::Component& host);
    // Whether the worker has any job queued or running (storage jobs or others).
    static bool IsWriting();

    // Writes obj (a record, std::shared_ptr to one, or a date-time) as a stored object file. With
    // serializeInMainThread the object is serialized now, so later changes to it are not saved; otherwise
    // it is serialized on the worker and must not change until the callback.
    // A map (or an optional one) has no key of its own in the wire model: it is stored in the form a map
    // takes at the top level, one entry message (key 1, value 2) per pair as field 1, the same bytes as the
    // registered inventory table, and always serialized now.
    template<class T>
    static void SaveObjectAsync(const std::string& filePath, T obj, SaveCallback callback, bool serializeInMainThread)
    {
        if constexpr (detail::StoredAsTopLevelMap<T>::value) {
            if constexpr (detail::IsOptionalMap<T>::value) {
                if (!obj) {
                    LogWriteFailure(filePath, "map", "Value cannot be null. (Parameter 'obj')");
                    callback(SaveResult {"Value cannot be null. (Parameter 'obj')"});
                    return;
                }
                SaveTopLevelAsync(filePath, "map", *obj, std::move(callback));
            } else {
                SaveTopLevelAsync(filePath, "map", obj, std::move(callback));
            }
            return;
        }
        std::any boxed(std::move(obj));
        QueueObjectSave(filePath, std::move(boxed), ObjectText<T>(), std::move(callback), serializeInMainThread);
    }

    // Writes bytes scrambled; none deletes the file (on the worker, in order with the saves). The bytes
    // are copied, so the caller's array is never scrambled.
    static void SaveDataAsync(const std::string& filePath, std::optional<Bytes> bytes, SaveCallback callback);

    // Reads a stored object on the calling thread. T is a nullable record (std::shared_ptr), a record by
    // value, a (nullable) date-time, or a map (optional or not) saved as SaveObjectAsync saves one; none and
    // failures give T's default.
    template<class T> static T GetObject(const std::string& filePath)
    {
        if constexpr (detail::StoredAsTopLevelMap<T>::value) {
            auto read = ReadTopLevelFile<typename detail::StoredAsTopLevelMap<T>::Map>(filePath);
            if (!read) {
                return T {};
            }
            return T(std::move(*read));
        }
        std::any value = ReadObject(filePath, typeid(T));
        if (!value.has_value()) {
            return T {};
        }
        if (auto* exact = std::any_cast<T>(&value)) {
            return std::move(*exact);
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            if (auto* shared = std::any_cast<std::shared_ptr<T>>(&value); shared && *shared) {
                return **shared;
            }
        }
        LogReadFailure(filePath, "the stored object is not a " + ObjectText<T>());
        return T {};
    }

    // GetObject as a worker job; the callback gets the result on the main thread. The persistence and
    // path tests happen inside the job (a failed test gives the callback T's default).
    template<class T> static void GetObjectAsync(const std::string& filePath, std::function<void(T)> callback)
    {
        ReadLater<T>(
            filePath, [filePath] { return GetObject<T>(filePath); }, std::move(callback));
    }

    // Writes a list of records (records by value or std::shared_ptr to them) as one stored file: the
    // records as repeated field 1 of one message, the form a list takes at the top level. Serialized
    // now, so later changes to the records are not saved; then written as SaveDataAsync writes, so a
    // failure leaves the previous file whole. A list the writer refuses is logged and nothing is saved.
    template<class T>
    static void SaveListAsync(const std::string& filePath, const std::vector<T>& list, Callback callback)
    {
        SaveTopLevelAsync(filePath, "list", list, SaveCallback(std::move(callback)));
    }

    // Reads a list file on the calling thread: none when it is missing; a damaged file (cut short,
    // tampered, or holding what the records refuse) is logged, reads as none and stays until a good
    // save replaces it. Lengths in the file are checked against its size before anything is allocated.
    template<class T> static std::optional<std::vector<T>> GetList(const std::string& filePath)
    {
        return ReadTopLevelFile<std::vector<T>>(filePath);
    }

    // GetList as a worker job, in order with the saves; the callback gets the result on the main thread.
    template<class T>
    static void GetListAsync(const std::string& filePath, std::function<void(std::optional<std::vector<T>>)> callback)
    {
        ReadLater<std::optional<std::vector<T>>>(
            filePath, [filePath] { return GetList<T>(filePath); }, std::move(callback));
    }

    // The whole file unscrambled, handed to callback before the call returns (none when missing or failed).
    static void GetData(const std::string& filePath, const DataCallback& callback);
    static void GetDataAsync(const std::string& filePath, DataCallback callback);
    // As GetData and GetDataAsync, for plain files that are not scrambled.
    static void GetUnobfuscatedData(const std::string& filePath, const DataCallback& callback);
    static void GetUnobfuscatedDataAsync(const std::string& filePath, DataCallback callback);

    // Runs work as a worker job, after every save, read and delete queued before it; the completion runs on the
    // main thread. For a reader of several files (a folder's listing and its files) that must see the saves
    // queued before it.
    static void ScheduleInOrder(std::function<void()> work, std::function<void()> completion)
    {
        Schedule(std::move(work), std::move(completion));
    }

    // Deletes the file now (when it exists) and drops every save of it that is still queued; a failure is
    // logged.
    static void DeleteObject(const std::string& filePath);

    // Drops the queued or running saves of this file, or of any file inside this folder, that have not
    // been written yet. For callers that delete files or folders themselves (the disk cache's flush).
    static void CancelQueuedSaves(const std::string& fileOrFolder);

    // Forgets the worker and shuts it down (queued jobs still run), then onComplete; without a worker,
    // onComplete at once.
    static void ShutDown(Callback onComplete);

    // The default serializer, taken from the service locator by Initialize (or by the first use before it).
    static ISerializer& Serializer();

private:
    // Serializes value now as a top-level value of the wire model (a list or map as field 1) and writes it as
    // SaveDataAsync writes; a value the writer refuses is logged, nothing is saved and the callback gets the
    // reason.
    template<class V>
    static void SaveTopLevelAsync(const std::string& filePath, const char* what, const V& value, SaveCallback callback)
    {
        Bytes bytes;
        wire::ProtoWriter writer(bytes);
        wire::WriteTopLevel(writer, value);
        writer.Finish();
        if (!writer.Ok()) {
            LogWriteFailure(filePath, what, writer.Error().Message);
            callback(SaveResult {writer.Error().Message});
            return;
        }
        SaveDataAsync(filePath, std::move(bytes), std::move(callback));
    }

    // Reads a file written by SaveTopLevelAsync: none when it is missing; a damaged file is logged and reads
    // as none.
    template<class V> static std::optional<V> ReadTopLevelFile(const std::string& filePath)
    {
        std::optional<V> result;
        GetData(filePath, [&](std::optional<Bytes> data) {
            if (!data) {
                return;
            }
            V value {};
            wire::ProtoReader reader(*data);
            wire::ReadTopLevel(reader, value);
            if (!reader.Ok()) {
                LogDamagedFile(filePath, reader.Error().Message);
                return;
            }
            result = std::move(value);
        });
        return result;
    }

    template<class T> static std::string ObjectText()
    {
        if constexpr (requires { typename T::element_type; }) {
            return wire::TypeDisplayName(typeid(typename T::element_type));
        } else {
            return wire::TypeDisplayName(typeid(T));
        }
    }

    // Runs read as a worker job and hands its result to callback on the main thread (R's default when the
    // read threw, which is logged).
    template<class R>
    static void ReadLater(const std::string& filePath, std::function<R()> read, std::function<void(R)> callback)
    {
        auto result = std::make_shared<R>();
        Schedule(
            [filePath, result, read = std::move(read)] {
                try {
                    *result = read();
                } catch (const std::exception& e) {
                    LogReadFailure(filePath, e.what());
                }
            },
            [result, callback = std::move(callback)] {
                if (callback) {
                    callback(std::move(*result));
                }
            });
    }

    static void QueueObjectSave(const std::string& filePath, std::any obj, std::string objectText,
        SaveCallback callback, bool serializeInMainThread);
    static std::any ReadObject(const std::string& filePath, const std::type_info& type);
    // DeleteObject, giving the reason of a failure.
    static std::optional<std::string> Delete(const std::string& filePath);
    static void LogReadFailure(const std::string& filePath, const std::string& reason);
    // A read failure of a file whose content is damaged: the next save keeps it aside.
    static void LogDamagedFile(const std::string& filePath, const std::string& reason);
    static void LogWriteFailure(const std::string& filePath, const char* what, const std::string& reason);
    static void Schedule(std::function<void()> work, std::function<void()> completion);
};

} // namespace ruvo
