// The SQLite store. Values reach a statement only as bound parameters.
#pragma once

#include "service/wire/time.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace meldhaven::service {

/// Times are stored as milliseconds since 1970.
using SqlValue = std::variant<std::nullptr_t, qint64, Time, QString, QByteArray>;
using SqlValues = std::initializer_list<SqlValue>;

/// A null column reads as 0 or as empty.
struct Row {
    std::vector<SqlValue> columns;

    int number(int column) const { return static_cast<int>(as<qint64>(column)); }
    Time time(int column) const { return Time(Duration(as<qint64>(column))); }
    QString text(int column) const { return as<QString>(column); }
    QByteArray bytes(int column) const { return as<QByteArray>(column); }

private:
    template <class T>
    T as(int column) const {
        const T* value = std::get_if<T>(&columns.at(column));
        return value ? *value : T();
    }
};

/// Every operation throws std::runtime_error when SQLite fails.
class Database {
public:
    /// Creates the tables that are missing. An empty name opens a database in memory.
    explicit Database(const QString& file_name);
    ~Database();

    std::vector<Row> rows(const char* sql, SqlValues values = {});
    std::optional<Row> row(const char* sql, SqlValues values = {});
    bool exists(const char* sql, SqlValues values = {}) { return row(sql, values).has_value(); }
    /// For a statement that always yields one number.
    int number(const char* sql, SqlValues values = {}) { return rows(sql, values).at(0).number(0); }
    /// Returns how many rows changed.
    int run(const char* sql, SqlValues values = {});

    /// Undoes all that `work` wrote when it throws. Transactions do not nest.
    void transaction(const std::function<void()>& work);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace meldhaven::service
