// The web service's wire format (signed requests, tagged replies) and two small texts that screens share.
#pragma once

#include <QAnyStringView>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

class QDateTime;

namespace meldhaven {

class Random;

/// A number or card list could not be read. The message never holds the text, which may be a secret.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value would have forged tags in a payload. The message never holds the value.
struct UnsafeText : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Builds a run of `<tag>value</tag>` pairs: `Payload().add("u", 7).add("sk", key).text()`.
class Payload {
public:
    /// Also takes a flag, which is written as 1 or 0.
    Payload& add(QAnyStringView tag, qint64 value);
    /// Throws UnsafeText unless the value `is_sendable`: the format has no escaping.
    Payload& add(QAnyStringView tag, QAnyStringView value);

    QString text() const { return text_; }

private:
    QString text_;
};

namespace Common {

inline constexpr int signature_length = 8;

QString Get_Version();
/// Where the endpoints lie under the web site's address; empty when there is no site.
QString Get_Base_URL(const QString& site);

QString base64encode(const QString& text);
QString Md5Sum(const QString& strToEncrypt);
/// The first `length` (0 to 32) digits of the salted digest. Throws std::out_of_range for another length.
QString velks_encode(const QString& text, int length, const QString& salt);
/// "?p=...&k=...", to follow an endpoint's name exactly as it is, without percent-encoding.
QString signed_query(const QString& payload_text, const QString& salt);

/// Whether a payload can carry the text: it holds no "<".
bool is_sendable(QStringView text);
/// Whether a record of a list can carry it too: it holds no "<", "|" or line break.
bool is_listable(QStringView text);
QString Get_Bool_Setting_XML(QAnyStringView tag, bool value);

/// A 32-bit decimal integer, with an optional sign and white space around it.
std::optional<int> parse_int(QStringView text);

/// The text between the first opening and the first closing tag, verbatim; empty when missing.
QString get_xml_data(QStringView data, QAnyStringView tag);
/// -1 when missing or empty. Throws ParseError when the value is no integer.
int get_xml_int(QStringView data, QAnyStringView tag);
/// True exactly for the number 1. Throws ParseError when the value is no integer.
bool get_xml_bool(QStringView data, QAnyStringView tag);

/// The pieces of a list between its "|" marks, without those shorter than `min_length`.
std::vector<QString> split_records(QStringView list, int min_length = 11);

/// The 12-hour clock, as in "09:05 AM"; midnight is "12:00 AM".
QString get_time(const QDateTime& date);
/// Random capital letters and digits.
QString rand_string(int len, Random& random);

} // namespace Common

using Common::is_listable;
using Common::is_sendable;
using Common::signed_query;
using Common::split_records;

} // namespace meldhaven
