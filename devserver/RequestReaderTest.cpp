/*
 * Exercises ReadHttpRequest with one well-formed request, checked field by field, and with a table
 * of malformed or oversize ones. Bytes turns each text into the byte vector the reader is given,
 * and a refusal must leave both the expected status and a reason in the ReadFailure.
 */
#include "devserver/RequestReader.h"

#include <gtest/gtest.h>

namespace ruvo::devserver {

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

TEST(RequestReader, ReadsRouteQueryHeadersAndBody)
{
    ReadFailure failure;
    // The doubled ampersand is an empty pair, and y has no equals sign, so it must read back as an
    // empty value.
    auto request = ReadHttpRequest(Bytes("POST /games/%24batch?c_nonce=a%2Db&x=1&&y HTTP/1.1\r\nHost: h\r\n"
                                         "X-Orvanta-Encrypted: true\r\nContent-Length: 3\r\n\r\nabc"),
        failure);
    ASSERT_TRUE(request) << failure.Reason;
    EXPECT_EQ(request->Method, "POST");
    EXPECT_EQ(request->Route, "games/$batch");
    EXPECT_EQ(request->RawQuery, "c_nonce=a%2Db&x=1&&y") << "kept as sent: the signature covers it";
    EXPECT_EQ(request->QueryValue("c_nonce"), "a-b");
    EXPECT_EQ(request->QueryValue("y"), "");
    EXPECT_EQ(request->Header("x-orvanta-encrypted"), "true");
    EXPECT_EQ(request->Body, Bytes("abc"));
}

TEST(RequestReader, RefusesMalformedAndOversizeRequests)
{
    // Announces one byte over the limit but sends no body, so the 413 has to come from the
    // declared length alone.
    const std::string tooLong
        = "POST /users HTTP/1.1\r\nHost: h\r\nContent-Length: " + std::to_string(MaxBodyBytes + 1) + "\r\n\r\n";
    const std::vector<std::pair<std::string, int>> cases = {
        {"not http at all\r\n\r\n", 400},
        {"GET /heartbeat HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\nab", 400},
        {"GET /a%2 HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a%00b HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a?x=%zz HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET * HTTP/1.1\r\nHost: h\r\n\r\n", 400},
        {"GET /a HTTP/1.1\r\nHost: h\r\nX: " + std::string(MaxHeaderBytes, 'x') + "\r\n\r\n", 400},
        {tooLong, 413},
    };
    for (const auto& [text, status] : cases) {
        ReadFailure failure;
        EXPECT_FALSE(ReadHttpRequest(Bytes(text), failure)) << text.substr(0, 40);
        EXPECT_EQ(failure.Status, status) << text.substr(0, 40);
        EXPECT_FALSE(failure.Reason.empty());
    }
}

} // namespace

} // namespace ruvo::devserver
