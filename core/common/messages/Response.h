#pragma once

// The envelope of every server reply: whether the call succeeded and, when it did not, which Error
// it met. `Response<>` (Response<void>) is the plain envelope; `Response<T>` adds the typed data
// record. Server calls never throw: a failed call ends in an envelope with an Error.
//
// Two readings of success. IsSuccess is exactly what the wire says, and an envelope without field 2
// reads as true, also when it carries an Error (that is what re-encoding and the server's own
// replies depend on). Code that decides whether a call succeeded uses Succeeded(), which never
// reports an envelope with an Error as success. Envelopes built with Success/Failure pair the two.
//
// Built and decoded on the network worker, handed to the main thread whole; plain data, no locks.

#include "core/common/messages/Error.h"
#include "core/wire/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace ruvo {

template<class T = void> class Response;

namespace detail {
// How an envelope holds its data: a record by shared pointer, a list as an optional list; both
// null when absent.
template<class T> struct ResponseDataHolder {
    using Type = std::shared_ptr<T>;
};
template<class X> struct ResponseDataHolder<std::vector<X>> {
    using Type = std::optional<std::vector<X>>;
};

template<class T>
concept HasToString = requires(const T& value)
{
    {
        value.ToString()
        } -> std::convertible_to<std::string>;
};

std::string DataTypeName(const std::type_info& type);
} // namespace detail

template<> class Response<void> {
public:
    // A new envelope is a success without error or trace.
    Response() = default;
    Response(const Response&) = default;
    Response(Response&&) = default;
    Response& operator=(const Response&) = default;
    Response& operator=(Response&&) = default;
    virtual ~Response() = default;

    static Response Success() { return Response(); }
    static Response Failure(ErrorPtr error);
    template<class T> static Response<T> Success(typename Response<T>::DataType data);
    template<class T> static Response<T> Failure(ErrorPtr error);

    // True only when the envelope says success and carries no Error.
    bool Succeeded() const { return IsSuccess && Error == nullptr; }

    ErrorPtr Error;
    bool IsSuccess = true;
    // Trace text the server may add; only carried.
    std::optional<std::string> Trace;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Field(1, &Response::Error), Field(2, &Response::IsSuccess), Field(3, &Response::Trace));
    }
};
RUVO_WIRE_DECLARE(90, Response<void>);

template<class T> class Response : public Response<void> {
public:
    using DataType = typename detail::ResponseDataHolder<T>::Type;

    Response() = default;
    // A data record converts to a successful envelope holding it.
    Response(DataType data)
        : Data(std::move(data))
    { }

    // An envelope converts to its data.
    operator const DataType&() const { return Data; }

    // "[Response Error={error} Data={data}]"; an absent member gives empty text. A data record
    // without a text form of its own is shown by its type's name.
    std::string ToString() const
    {
        std::string text = "[Response Error=";
        if (Error)
            text += Error->ToString();
        text += " Data=";
        if (Data) {
            if constexpr (detail::HasToString<T>)
                text += Data->ToString();
            else
                text += detail::DataTypeName(typeid(T));
        }
        return text + "]";
    }

    DataType Data {};
    // A hash of the data that the server may send; stored and re-encoded, never computed or compared.
    std::optional<std::string> DataHash;

    static constexpr auto WireFields()
    {
        using namespace wire;
        return Fields(Response<void>::WireFields(), Field(101, &Response::Data), Field(102, &Response::DataHash));
    }
};

template<class T> Response<T> Response<void>::Success(typename Response<T>::DataType data)
{
    return Response<T>(std::move(data));
}

template<class T> Response<T> Response<void>::Failure(ErrorPtr error)
{
    Response<T> response;
    response.Error = std::move(error);
    response.IsSuccess = false;
    return response;
}

} // namespace ruvo
