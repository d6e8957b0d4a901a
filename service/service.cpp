/*
 * Turns a request into a reply. The path selects an endpoint, an uploaded picture or a fixed note
 * for web pages. A signed endpoint has its signature checked and its payload decoded before its
 * function runs on a Call. Refusals and errors inside an endpoint travel as a code in a reply with
 * status 200, while a wrong signature, an unknown path or a failed picture shows in the HTTP
 * status. Requests share one State, whose mutex guards the store.
 */
#include "service/service.h"

#include "service/call.h"
#include "service/people/pictures.h"
#include "service/state.h"
#include "service/wire/signed_query.h"

#include <QHash>

namespace meldhaven::service {
namespace {

constexpr QByteArrayView endpoint_folder = "/apps/";
// This lies below endpoint_folder, but endpoints are matched by their whole path, so the prefixes
// do not compete.
constexpr QByteArrayView picture_folder = "/apps/userpics/";

Reply text_reply(int status, const QString& text) {
    return {status, "text/plain; charset=utf-8", text.toUtf8()};
}

Reply not_found() {
    return text_reply(404, u"Not found.\n"_s);
}

bool is_web_page(const QByteArray& path) {
    return path == "/" || path == "/privacy" || path == "/top-rated/" || path == "/top-trending/" ||
           path.startsWith("/player-profile/");
}

const Endpoint* find_endpoint(const QByteArray& path) {
    // Built on the first call, which C++ makes safe between threads. It is only read afterwards,
    // so lookups need no lock.
    static const auto by_path = [] {
        QHash<QByteArray, const Endpoint*> all;
        for (const Endpoints topic : {account_endpoints(), friend_endpoints(), picture_endpoints(),
                                      statistics_endpoints(), inbox_endpoints(), schedule_endpoints(),
                                      public_table_endpoints(), room_endpoints(), table_endpoints()})
            for (const Endpoint& endpoint : topic)
                all.insert(endpoint_folder.toByteArray() + endpoint.name, &endpoint);
        return all;
    }();
    // Only an exact path such as "/apps/get_leaders.php" matches. Any other gives a null pointer,
    // which handle() tests for.
    return by_path.value(path);
}

Reply serve_picture(State& state, const QByteArray& file_name) {
    // Held until the reply is built, because the database connection is shared with the other
    // requests.
    const std::scoped_lock lock(state.mutex);
    const auto picture = find_picture(state.db, file_name);
    return picture ? Reply{200, "image/jpeg", *picture} : not_found();
}

QString answer(const Endpoint& endpoint, State& state, const Request& request, const QString& payload,
               Time now) {
    const auto code_text = [&](Code code) { return Payload().add(endpoint.code_tag, int(code)).text(); };
    try {
        // Built inside the try, so that a refusal or parse error from its constructor becomes a
        // code too.
        Call call(state, request, payload, now);
        state.games.tidy(now);
        // When the endpoint throws, the ok text is dropped with the expression and a catch sends
        // its code alone. Other exceptions pass on to handle().
        return code_text(Code::ok) + endpoint.answer(call);
    } catch (const Refusal& refusal) {
        return code_text(refusal.code);
    } catch (const ParseError&) {
        return code_text(Code::failed);
    }
}

Reply serve_endpoint(const Endpoint& endpoint, State& state, const Request& request, Time now) {
    // An endpoint without a signature keeps this empty text. Only a payload that failed to decode
    // leaves the optional empty.
    std::optional<QString> payload = QString();
    if (endpoint.is_signed) {
        const SignedQuery query = split_query(request.target);
        // Comes before decoding, so a payload with a wrong signature is never decoded.
        if (!has_valid_signature(query, state.options.salt))
            return text_reply(403, u"Wrong signature.\n"_s);
        payload = decode_payload(query);
    }
    if (!payload)
        return text_reply(200, Payload().add(endpoint.code_tag, int(Code::failed)).text());
    return text_reply(200, answer(endpoint, state, request, *payload, now));
}

} // namespace

// Opens the store as part of building State, so a bad data folder throws here.
Service::Service(const Options& options) : state_(std::make_unique<State>(options)) {}

// Defined here because State is incomplete in service.h, and unique_ptr needs the whole type to
// delete it.
Service::~Service() = default;

Reply Service::handle(const Request& request, const QDateTime& now_utc) {
    // split() yields at least one part, so first() is valid for a target without a query as well.
    const QByteArray path = request.target.split('?').first();
    const Endpoint* endpoint = find_endpoint(path);
    try {
        if (endpoint)
            return serve_endpoint(*endpoint, *state_, request, to_time(now_utc));
        // Passes on what follows the folder, such as "100.jpg".
        if (path.startsWith(picture_folder))
            return serve_picture(*state_, path.mid(picture_folder.size()));
    } catch (const std::exception& error) {
        // No error that reaches this place quotes a client's text.
        qWarning("%s failed: %s", endpoint ? endpoint->name : "a picture", error.what());
        // A picture has no code tag to carry the error, so it gets status 500. An endpoint reports
        // the error under its own tag.
        if (!endpoint)
            return text_reply(500, u"Server error.\n"_s);
        return text_reply(200, Payload().add(endpoint->code_tag, int(Code::server_error)).text());
    }
    if (is_web_page(path))
        return text_reply(200, u"The local Meldhaven service does not serve the web site's pages.\n"_s);
    return not_found();
}

std::vector<Mail> Service::outbox() const {
    // The list is copied into the return value before the lock is released, so the caller's copy
    // is unaffected by later mail.
    const std::scoped_lock lock(state_->mutex);
    return state_->outbox.kept();
}

} // namespace meldhaven::service
