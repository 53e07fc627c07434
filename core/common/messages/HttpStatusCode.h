#pragma once

#include "core/wire/Record.h"

#include <cstdint>

namespace ruvo {

// The standard HTTP status codes. The wire passes any number through: a record may carry a status
// that this list does not name.
enum class HttpStatusCode : std::int32_t {
    Continue = 100,
    SwitchingProtocols = 101,
    Processing = 102,
    EarlyHints = 103,
    OK = 200,
    Created = 201,
    Accepted = 202,
    NonAuthoritativeInformation = 203,
    NoContent = 204,
    ResetContent = 205,
    PartialContent = 206,
    MultiStatus = 207,
    AlreadyReported = 208,
    IMUsed = 226,
    MultipleChoices = 300,
    MovedPermanently = 301,
    Found = 302,
    SeeOther = 303,
    NotModified = 304,
    UseProxy = 305,
    Unused = 306,
    TemporaryRedirect = 307,
    PermanentRedirect = 308,
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    NotAcceptable = 406,
    ProxyAuthenticationRequired = 407,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    PreconditionFailed = 412,
    RequestEntityTooLarge = 413,
    RequestUriTooLong = 414,
    UnsupportedMediaType = 415,
    RequestedRangeNotSatisfiable = 416,
    ExpectationFailed = 417,
    MisdirectedRequest = 421,
    UnprocessableEntity = 422,
    Locked = 423,
    FailedDependency = 424,
    UpgradeRequired = 426,
    PreconditionRequired = 428,
    TooManyRequests = 429,
    RequestHeaderFieldsTooLarge = 431,
    UnavailableForLegalReasons = 451,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
    HttpVersionNotSupported = 505,
    VariantAlsoNegotiates = 506,
    InsufficientStorage = 507,
    LoopDetected = 508,
    NotExtended = 510,
    NetworkAuthenticationRequired = 511,
};

constexpr auto RuvoWireEnum(HttpStatusCode)
{
    using enum HttpStatusCode;
    return wire::MakeEnumTable<HttpStatusCode>(wire::EnumMode::PassThrough,
        {{Continue, "Continue"}, {SwitchingProtocols, "SwitchingProtocols"}, {Processing, "Processing"},
            {EarlyHints, "EarlyHints"}, {OK, "OK"}, {Created, "Created"}, {Accepted, "Accepted"},
            {NonAuthoritativeInformation, "NonAuthoritativeInformation"}, {NoContent, "NoContent"},
            {ResetContent, "ResetContent"}, {PartialContent, "PartialContent"}, {MultiStatus, "MultiStatus"},
            {AlreadyReported, "AlreadyReported"}, {IMUsed, "IMUsed"}, {MultipleChoices, "MultipleChoices"},
            {MovedPermanently, "MovedPermanently"}, {Found, "Found"}, {SeeOther, "SeeOther"},
            {NotModified, "NotModified"}, {UseProxy, "UseProxy"}, {Unused, "Unused"},
            {TemporaryRedirect, "TemporaryRedirect"}, {PermanentRedirect, "PermanentRedirect"},
            {BadRequest, "BadRequest"}, {Unauthorized, "Unauthorized"}, {PaymentRequired, "PaymentRequired"},
            {Forbidden, "Forbidden"}, {NotFound, "NotFound"}, {MethodNotAllowed, "MethodNotAllowed"},
            {NotAcceptable, "NotAcceptable"}, {ProxyAuthenticationRequired, "ProxyAuthenticationRequired"},
            {RequestTimeout, "RequestTimeout"}, {Conflict, "Conflict"}, {Gone, "Gone"},
            {LengthRequired, "LengthRequired"}, {PreconditionFailed, "PreconditionFailed"},
            {RequestEntityTooLarge, "RequestEntityTooLarge"}, {RequestUriTooLong, "RequestUriTooLong"},
            {UnsupportedMediaType, "UnsupportedMediaType"},
            {RequestedRangeNotSatisfiable, "RequestedRangeNotSatisfiable"}, {ExpectationFailed, "ExpectationFailed"},
            {MisdirectedRequest, "MisdirectedRequest"}, {UnprocessableEntity, "UnprocessableEntity"},
            {Locked, "Locked"}, {FailedDependency, "FailedDependency"}, {UpgradeRequired, "UpgradeRequired"},
            {PreconditionRequired, "PreconditionRequired"}, {TooManyRequests, "TooManyRequests"},
            {RequestHeaderFieldsTooLarge, "RequestHeaderFieldsTooLarge"},
            {UnavailableForLegalReasons, "UnavailableForLegalReasons"}, {InternalServerError, "InternalServerError"},
            {NotImplemented, "NotImplemented"}, {BadGateway, "BadGateway"}, {ServiceUnavailable, "ServiceUnavailable"},
            {GatewayTimeout, "GatewayTimeout"}, {HttpVersionNotSupported, "HttpVersionNotSupported"},
            {VariantAlsoNegotiates, "VariantAlsoNegotiates"}, {InsufficientStorage, "InsufficientStorage"},
            {LoopDetected, "LoopDetected"}, {NotExtended, "NotExtended"},
            {NetworkAuthenticationRequired, "NetworkAuthenticationRequired"}});
}
RUVO_WIRE_DECLARE(1266, HttpStatusCode);

} // namespace ruvo
