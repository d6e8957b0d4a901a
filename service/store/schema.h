// The tables of the store, and the rows that a new one starts with.
#pragma once

namespace meldhaven::service {

inline constexpr const char* schema = R"sql(
-- The robots and the service have rows too, without an e-mail address.
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    avatar_id INTEGER NOT NULL,
    email TEXT UNIQUE COLLATE NOCASE,
    folded_name TEXT,
    password_hash TEXT,
    temporary_hash TEXT,
    temporary_until INTEGER,
    rating INTEGER NOT NULL DEFAULT 1000,
    trend INTEGER NOT NULL DEFAULT -1,
    wins INTEGER NOT NULL DEFAULT 0,
    losses INTEGER NOT NULL DEFAULT 0,
    abandoned INTEGER NOT NULL DEFAULT 0);
-- The robots' avatar ids are those of their pictures in the app.
INSERT OR IGNORE INTO users (id, name, avatar_id)
    VALUES (1, 'Bodley', 41), (2, 'Nixel', 42), (3, 'Odalie', 43), (10, 'Meldhaven', 0);

-- The columns that read_player takes, in its order, and those that people are found by.
CREATE VIEW IF NOT EXISTS players AS
    SELECT id, name, avatar_id, rating, trend, wins, losses, abandoned,
           folded_name, email IS NOT NULL AS is_person
    FROM users;

CREATE TABLE IF NOT EXISTS sessions (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    key_hash BLOB NOT NULL,
    PRIMARY KEY (user_id, key_hash));

CREATE TABLE IF NOT EXISTS friends (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    friend_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    PRIMARY KEY (user_id, friend_id));

-- Kept apart from the friends, so that removing one does not free the day's allowance.
CREATE TABLE IF NOT EXISTS friends_added (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    day INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (user_id, day));

CREATE TABLE IF NOT EXISTS blocks (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    blocked_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    PRIMARY KEY (user_id, blocked_id));

CREATE TABLE IF NOT EXISTS scheduled_games (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    code TEXT NOT NULL UNIQUE,
    host_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    first_start INTEGER NOT NULL,
    repeat INTEGER NOT NULL,
    rules TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS invitations (
    game_id INTEGER NOT NULL REFERENCES scheduled_games ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    status INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (game_id, user_id));

CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    sender_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    type INTEGER NOT NULL,
    subject TEXT NOT NULL,
    body TEXT NOT NULL,
    received INTEGER NOT NULL,
    is_read INTEGER NOT NULL DEFAULT 0,
    game_id INTEGER REFERENCES scheduled_games ON DELETE CASCADE);
CREATE INDEX IF NOT EXISTS messages_by_user ON messages (user_id);

CREATE TABLE IF NOT EXISTS results (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    outcome TEXT NOT NULL CHECK (outcome IN ('won', 'lost', 'abandoned')),
    at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS results_by_user ON results (user_id);

-- Each person's best hand of each day. Of two equal hands the earlier, with the lower rowid, ranks first.
CREATE TABLE IF NOT EXISTS best_hands (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    day INTEGER NOT NULL,
    points INTEGER NOT NULL,
    cards TEXT NOT NULL,
    table_id INTEGER NOT NULL,
    PRIMARY KEY (user_id, day));
CREATE INDEX IF NOT EXISTS best_hands_by_day ON best_hands (day, points);

CREATE TABLE IF NOT EXISTS pictures (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER REFERENCES users ON DELETE CASCADE,
    jpeg BLOB NOT NULL);

CREATE TABLE IF NOT EXISTS appeals (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    reason_code INTEGER NOT NULL,
    reason_text TEXT NOT NULL,
    at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS dumps (
    user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    game_id INTEGER NOT NULL,
    log TEXT NOT NULL,
    notes TEXT NOT NULL,
    at INTEGER NOT NULL);

-- Games live in memory, but an id from before a restart must never name a new game.
CREATE TABLE IF NOT EXISTS last_game (id INTEGER NOT NULL);
INSERT INTO last_game SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM last_game);

-- The app takes picture ids below 100 for its own, and ignores a scheduled game with the id 1.
INSERT INTO sqlite_sequence
    SELECT * FROM (VALUES ('pictures', 99), ('scheduled_games', 1))
    WHERE column1 NOT IN (SELECT name FROM sqlite_sequence);
)sql";

} // namespace meldhaven::service
