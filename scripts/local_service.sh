# shellcheck shell=bash
# One local service for all of a user's games: the first ./play starts it and the last one stops it.
#
# Three file locks keep that true however a process ends: `door` (descriptor 7) lets one ./play come or go
# at a time, every ./play shares `players` (8), and the service holds `running` (9).

service_dir=${XDG_DATA_HOME:-$HOME/.local/share}/meldhaven-service

service_is_running() {
    ! flock --nonblock "$service_dir/running" true
}

service_address() {
    sed -n 's/^listening on //p' "$service_dir/output" 2>/dev/null
}

kept_salt() {
    if [[ ! -s $service_dir/salt ]]; then
        (umask 077 && head -c 9 /dev/urandom | base64 | cut -c 1-10 >"$service_dir/salt")
    fi
    cat "$service_dir/salt"
}

# start_service PROGRAM PORT: returns once it listens, or with a failure when it has ended.
start_service() {
    : >"$service_dir/output"
    (
        flock 9
        # Detached, so that Ctrl+C in this terminal does not take it from the other players.
        setsid "$1" --data-dir "$service_dir/data" --port "$2" </dev/null &>>"$service_dir/output" &
        echo $! >"$service_dir/pid"
    ) 9>"$service_dir/running" 7>&- 8>&-
    until [[ $(service_address) ]]; do
        service_is_running || return 1
        sleep 0.05
    done
}

# join_service PROGRAM: exports the site and the salt that the game needs.
join_service() {
    (umask 077 && mkdir -p "$service_dir")
    exec 7>"$service_dir/door" 8>"$service_dir/players"
    flock 7
    flock --shared 8
    trap leave_service EXIT

    MELDHAVEN_SALT=${MELDHAVEN_SALT:-$(kept_salt)}
    export MELDHAVEN_SALT
    if ! service_is_running; then
        # Links in stored messages hold the port, so the last one is kept while it is free.
        local last_port
        last_port=$(service_address | sed 's/.*://') || true
        start_service "$1" "${last_port:-0}" || start_service "$1" 0 ||
            fail "The local service did not start: $(cat "$service_dir/output")"
    fi
    MELDHAVEN_SITE=$(service_address)
    export MELDHAVEN_SITE
    flock --unlock 7
}

leave_service() {
    flock 7
    flock --unlock 8
    if flock --nonblock 8 && service_is_running; then
        kill "$(cat "$service_dir/pid")"
        flock --wait 10 "$service_dir/running" true
    fi
}
