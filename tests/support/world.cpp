/*
 * Lets apps talk to a service inside the test process. serve() turns an HTTP request into a call
 * on it and the result back into an HTTP reply; ask() goes the same way with a signed URL, and
 * sign_up() builds on ask(). The service is handed the shared clock's time with each call.
 */
#include "support/world.h"

#include "service/service.h"

using namespace Qt::StringLiterals;

namespace meldhaven {

// service_seed_ is drawn here and not on first use, so that making the service late does not shift
// the numbers apps draw from `random`.
World::World(std::uint64_t seed)
    : settings{.site = u"https://meldhaven.test"_s,
               .salt = u"pepper#123"_s,
               .store_page = u"https://store.test/meldhaven"_s,
               .ad_unit = u"test-unit"_s},
      random(seed), service_seed_(random.next()) {}

World::~World() = default;

service::Service& World::service() {
    if (!service_) {
        service_ = std::make_unique<service::Service>(service::Options{
            .salt = settings.salt, .seed = service_seed_, .cheap_passwords = true, .site = settings.site});
    }
    return *service_;
}

HttpReply World::serve(const HttpRequest& request) {
    // The site is cut off by its length alone, so the URL must begin with settings.site; path and
    // query remain.
    service::Request call{.target = request.url.mid(settings.site.size()).toUtf8()};
    if (request.form) {
        call.form = request.form->fields.toStdMap();
        call.file = request.form->file;
    }
    const service::Reply reply = service().handle(call, clock.utc_now());
    // A status of 400 or above loses its body, so ask() cannot tell why a request failed.
    if (reply.status >= 400) {
        return {.failure = u"HTTP status %1"_s.arg(reply.status)};
    }
    return {.body = reply.body};
}

QString World::ask(const QString& endpoint, const Payload& payload) {
    const QString url = settings.Get_Base_URL() + endpoint + signed_query(payload.text(), settings.salt);
    return QString::fromUtf8(serve({.url = url}).body);
}

World::User World::sign_up(const QString& name) {
    // Case and spaces are dropped for the mail address, so "Ann Lee" and "annlee" would get the
    // same one.
    User user{.email = name.toLower().remove(u' ') + u"@example.com"_s, .password = u"secret-"_s + name};
    const QString reply = ask(u"new_user.php"_s, Payload()
                                                     .add("version", Common::Get_Version())
                                                     .add("display_name", name)
                                                     .add("email", user.email)
                                                     .add("password", user.password)
                                                     .add("avatar_id", 0));
    user.id = Common::get_xml_int(reply, "user_id");
    user.session_key = Common::get_xml_data(reply, "sk");
    if (user.id <= 0) {
        throw std::runtime_error("the service refused the sign-up of " + name.toStdString());
    }
    return user;
}

} // namespace meldhaven
