/*
 * Writes requests for a web service and reads its replies. A request starts as tagged values in a
 * Payload, whose text is encoded in base64, signed with a salted digest and joined into a query. A
 * reply goes the other way: a value is cut out from between its tags, then read as a number or
 * flag, where a missing value and an unreadable one have different outcomes. Helpers for list
 * records, clock times and random codes stand beside this path.
 */
#include "foundation/common.h"

#include "foundation/random.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QList>
#include <QLocale>

#include <limits>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

QString opening_tag(QAnyStringView tag) {
    return u'<' + tag.toString() + u'>';
}

QString closing_tag(QAnyStringView tag) {
    return u"</"_s + tag.toString() + u'>';
}

/// Half a surrogate pair becomes the replacement character, where QString::toUtf8 would write "?".
QByteArray utf8_bytes(const QString& text) {
    if (text.isValidUtf16())
        return text.toUtf8();
    QString mended;
    for (const char32_t code_point : text.toUcs4())
        mended += QStringView(QChar::fromUcs4(code_point));
    return mended.toUtf8();
}

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool is_ascii_space(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

QStringView without_outer_spaces(QStringView text) {
    while (!text.isEmpty() && is_ascii_space(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && is_ascii_space(text.back()))
        text.chop(1);
    return text;
}

} // namespace

Payload& Payload::add(QAnyStringView tag, qint64 value) {
    return add(tag, QString::number(value));
}

Payload& Payload::add(QAnyStringView tag, QAnyStringView value) {
    const QString text = value.toString();
    // A closing bracket alone may pass, since no tag can begin without an opening one. The check
    // runs before anything is appended, so a throw leaves the payload as it was.
    if (!is_sendable(text))
        throw UnsafeText("the value of " + tag.toString().toStdString() + " holds an angle bracket");
    text_ += opening_tag(tag) + text + closing_tag(tag);
    return *this;
}

QString Common::Get_Version() {
    return u"12"_s;
}

QString Common::Get_Base_URL(const QString& site) {
    if (site.isEmpty())
        return {};
    return site + (site.endsWith(u'/') ? u"apps/"_s : u"/apps/"_s);
}

QString Common::base64encode(const QString& text) {
    return QString::fromLatin1(utf8_bytes(text).toBase64());
}

QString Common::Md5Sum(const QString& strToEncrypt) {
    return QString::fromLatin1(
        QCryptographicHash::hash(utf8_bytes(strToEncrypt), QCryptographicHash::Md5).toHex());
}

QString Common::velks_encode(const QString& text, int length, const QString& salt) {
    // The salt goes in front of the text; swapping the two would change every signature.
    const QString digest = Md5Sum(salt + text);
    if (length < 0 || length > digest.size())
        throw std::out_of_range("a digest has 0 to 32 digits");
    return digest.first(length);
}

QString Common::signed_query(const QString& payload_text, const QString& salt) {
    // The signature covers the base64 text, not the payload beneath it, so that text has to travel
    // unaltered to match its signature.
    const QString p = base64encode(payload_text);
    return u"?p="_s + p + u"&k="_s + velks_encode(p, signature_length, salt);
}

bool Common::is_sendable(QStringView text) {
    return !text.contains(u'<');
}

bool Common::is_listable(QStringView text) {
    return is_sendable(text) && !text.contains(u'|') && !text.contains(u'\n') && !text.contains(u'\r');
}

QString Common::Get_Bool_Setting_XML(QAnyStringView tag, bool value) {
    return Payload().add(tag, value).text();
}

std::optional<int> Common::parse_int(QStringView text) {
    // Only outer spaces are dropped, and one sign at most: " +7 " gives 7, while "- 7" and "+-7"
    // give nothing.
    text = without_outer_spaces(text);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;

    // The negative range reaches one further, so "-2147483648" is read but "2147483648" is not.
    const qint64 limit = qint64{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    qint64 magnitude = 0;
    for (const QChar digit : text) {
        // Comparing with the ASCII digits keeps out those of other scripts, which digitValue would
        // accept.
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + digit.digitValue();
        // Checking after each digit keeps the magnitude far below the 64-bit limit, however long
        // the text is.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QString Common::get_xml_data(QStringView data, QAnyStringView tag) {
    const QString opening = opening_tag(tag);
    const qsizetype opens_at = data.indexOf(opening);
    if (opens_at < 0)
        return {};
    const qsizetype start = opens_at + opening.size();
    const qsizetype end = data.indexOf(closing_tag(tag));
    // A missing closing tag gives -1 and one ahead of the opening tag gives a smaller position, so
    // this one comparison turns both into an empty result.
    return end < start ? QString() : data.sliced(start, end - start).toString();
}

int Common::get_xml_int(QStringView data, QAnyStringView tag) {
    const QString value = get_xml_data(data, tag);
    // This must come before parse_int, which rejects an empty text as it does a bad one. A value
    // of blanks alone is not empty and throws.
    if (value.isEmpty())
        return -1;
    if (const std::optional<int> number = parse_int(value))
        return *number;
    throw ParseError("the value of " + tag.toString().toStdString() + " is not an integer");
}

bool Common::get_xml_bool(QStringView data, QAnyStringView tag) {
    // A missing flag arrives as -1 and so reads as false.
    return get_xml_int(data, tag) == 1;
}

std::vector<QString> Common::split_records(QStringView list, int min_length) {
    std::vector<QString> records;
    for (const QStringView piece : list.tokenize(u'|'))
        if (piece.size() >= min_length)
            records.push_back(piece.toString());
    return records;
}

QString Common::get_time(const QDateTime& date) {
    // The C locale keeps AM and PM in English whatever the user's language.
    return QLocale::c().toString(date.time(), u"hh:mm AP");
}

QString Common::rand_string(int len, Random& random) {
    constexpr QStringView alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString code;
    for (int i = 0; i < len; ++i)
        code += alphabet[random.range(0, static_cast<int>(alphabet.size()))];
    return code;
}

} // namespace meldhaven
