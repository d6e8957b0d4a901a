/*
 * Runs SQL through SQLiteCpp and returns the rows as plain values. Every call that takes values
 * ends in rows(), which binds them, steps the statement to its end and resets it. Connection keeps
 * one prepared statement for each SQL text. Nothing here locks, so requests must share the
 * connection under State's mutex.
 */
#include "service/store/database.h"

#include "service/store/schema.h"

#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>

#include <map>

namespace meldhaven::service {
namespace {

// Has one overload for each alternative of SqlValue, as std::visit requires. A new alternative
// needs one here too.
struct Binder {
    SQLite::Statement& statement;
    int index;

    // bind() with only an index binds null.
    void operator()(std::nullptr_t) { statement.bind(index); }
    void operator()(qint64 number) { statement.bind(index, static_cast<std::int64_t>(number)); }
    void operator()(Time time) { statement.bind(index, time.time_since_epoch().count()); }
    void operator()(const QString& text) { statement.bind(index, text.toStdString()); }
    void operator()(const QByteArray& bytes) {
        statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
    }
};

// SQLite types each value, not each column, so the value itself is asked. A real number would end
// in the last branch as bytes, and Row::number would read it as 0, so queries must yield integers.
SqlValue read_column(const SQLite::Column& column) {
    if (column.isNull())
        return nullptr;
    if (column.isInteger())
        return qint64(column.getInt64());
    if (column.isText())
        return QString::fromStdString(column.getString());
    return QByteArray::fromStdString(column.getString());
}

} // namespace

struct Database::Connection {
    SQLite::Database sqlite;
    // Declared after `sqlite` so that the statements are destroyed before the connection closes.
    // std::less<> lets find() compare a C string without making a std::string.
    std::map<std::string, SQLite::Statement, std::less<>> prepared;

    explicit Connection(const std::string& name)
        : sqlite(name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {}

    SQLite::Statement& prepare(const char* sql) {
        const auto known = prepared.find(sql);
        // A map never moves its entries, so the reference stays valid when other statements are
        // added.
        return (known != prepared.end() ? known : prepared.try_emplace(sql, sqlite, sql).first)->second;
    }
};

Database::Database(const QString& file_name)
    : connection_(std::make_unique<Connection>(file_name.isEmpty() ? ":memory:" : file_name.toStdString())) {
    // The write-ahead log survives a killed process without making every request wait for the disk.
    connection_->sqlite.exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    transaction([this] { connection_->sqlite.exec(schema); });
}

Database::~Database() = default;

std::vector<Row> Database::rows(const char* sql, SqlValues values) {
    SQLite::Statement& statement = connection_->prepare(sql);
    // Runs on an exception as well. A statement left unfinished could not be bound again and could
    // keep a read open.
    const auto reset = qScopeGuard([&] { statement.tryReset(); });
    int index = 0;
    // Parameters count from 1, hence the increment first. A reset keeps old bindings, so callers
    // must pass a value for each parameter.
    for (const SqlValue& value : values)
        std::visit(Binder{statement, ++index}, value);

    std::vector<Row> result;
    while (statement.executeStep()) {
        Row& next = result.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column)
            next.columns.push_back(read_column(statement.getColumn(column)));
    }
    return result;
}

// Fetches every row before keeping the first, so a query that matches many should carry its own
// LIMIT.
std::optional<Row> Database::row(const char* sql, SqlValues values) {
    std::vector<Row> all = rows(sql, values);
    if (all.empty())
        return std::nullopt;
    return std::move(all.front());
}

int Database::run(const char* sql, SqlValues values) {
    rows(sql, values);
    // Rows removed by a cascade are not counted. After a statement other than INSERT, UPDATE or
    // DELETE this still gives the earlier count.
    return connection_->sqlite.getChanges();
}

void Database::transaction(const std::function<void()>& work) {
    // The destructor rolls back unless commit() was reached, so an exception from work() undoes
    // its writes and goes on to the caller.
    SQLite::Transaction open(connection_->sqlite);
    work();
    open.commit();
}

} // namespace meldhaven::service
