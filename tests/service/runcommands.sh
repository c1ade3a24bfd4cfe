#!/usr/bin/env bash
# The commands that scripts/run.sh suggests stop the stand-in service they start, whether their program
# ends by itself or at Ctrl-C: runcommands.sh SOURCE_DIR SERVICE_BINARY
# Each command runs as printed, from a folder laid out as the source tree, on a free port instead of
# 8765 and with its program replaced by one that ends by itself (true) or waits for the Ctrl-C (sleep).
set -euo pipefail
source_dir=$(realpath "$1")
service_binary=$(realpath "$2")
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/service"
ln -s "$service_binary" "$work/build/service/vantrel-service"
ln -s "$source_dir/service" "$work/service"

listening() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Waits up to 10 s for `condition PORT` to hold; false when it never does.
wait_for() {
    local condition=$1 port=$2
    for _ in $(seq 100); do
        "$condition" "$port" && return 0
        sleep 0.1
    done
    return 1
}

not_listening() {
    ! listening "$1"
}

mapfile -t commands < <(sed -n 's/^  \(.*(build\/service\/vantrel-service .*)\)$/\1/p' "$source_dir/scripts/run.sh")
[ "${#commands[@]}" = 2 ] || fail "run.sh suggests ${#commands[@]} commands that start the service, not 2"
for command in "${commands[@]}"; do
    case $command in
    *vantrel-gui*)
        [[ $command == "cmake --build build --target vantrel-gui && ("* ]] ||
            fail "the window's command does not build the window program first: $command"
        command=${command#cmake --build build --target vantrel-gui && }
        ;;
    esac
    for ending in "ends by itself" "Ctrl-C"; do
        port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
        program=true
        [ "$ending" = "Ctrl-C" ] && program="sleep 30"
        # The program is what follows the last "; " up to the closing parenthesis.
        run=$(sed -e "s/8765/$port/g" -e "s/; build\/bin\/[^;]*)$/; $program)/" <<<"$command")
        (cd "$work" && exec setsid bash -c "$run") >/dev/null 2>&1 &
        shell=$!
        if [ "$ending" = "Ctrl-C" ]; then
            wait_for listening "$port" || fail "$ending: the service never listened: $run"
            # What the terminal does at Ctrl-C: SIGINT to every process of the foreground group.
            kill -INT -- "-$shell" 2>/dev/null || true
        fi
        for _ in $(seq 100); do
            kill -0 "$shell" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$shell" 2>/dev/null; then
            fail "$ending: the command did not end: $run"
            kill -KILL -- "-$shell" 2>/dev/null || true
        fi
        wait "$shell" 2>/dev/null || true
        if ! wait_for not_listening "$port"; then
            fail "$ending: the service still listens on $port after: $run"
            kill -KILL -- "-$shell" 2>/dev/null || true
        fi
    done
done
exit "$failed"
