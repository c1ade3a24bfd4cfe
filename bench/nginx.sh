# shellcheck shell=bash
# nginx for the benchmarks, sourced by them: an unprivileged nginx of one process on a free loopback
# port, everything it writes inside the caller's work folder, so that it needs no root and leaves
# nothing behind.
#
#   source "$top/bench/nginx.sh"
#   nginx_start "$work" "$(nginx_service_locations "$work/videos")"   # sets nginx_base, nginx_port, nginx_pid
#   cleanup() { nginx_stop; rm -rf "$work"; }                       # nginx_stop before the folder goes
#
# nginx_start must be called in the script's own shell, not in $(...): that shell then owns nginx and
# can wait for it when nginx_stop ends it.

# Debian installs nginx under /usr/sbin, which an ordinary user's PATH often lacks.
nginx_binary=$(command -v nginx || echo /usr/sbin/nginx)
nginx_pid=
nginx_port=
nginx_base=

# nginx_service_locations VIDEOS: the service's addresses as tests/support/foreignserver.cpp answers
# them. "/v/ID" redirects to a player address with a new "t" at every request, "/get_video" redirects to
# /videos/ID.flv, and /videos/ serves the folder VIDEOS, with sendfile.
nginx_service_locations() {
    cat <<CONF
location ~ ^/v/(.+)\$ { return 303 /player?video_id=\$1&t=\$request_id&fmt=flv; }
location = /player { default_type text/html; return 200 "<html>player</html>"; }
location = /get_video { return 302 /videos/\$arg_video_id.flv; }
location /videos/ { alias $1/; }
CONF
}

# nginx_start WORK SERVER_DIRECTIVES: writes WORK/nginx/nginx.conf with SERVER_DIRECTIVES (locations,
# a root, limit_rate ...) in its one server, starts nginx in the background and returns once it answers.
# Exits the script with nginx's error log if it does not answer within 10 s.
nginx_start() {
    local root=$1/nginx directives=$2
    mkdir -p "$root"
    # Taken free now and bound by nginx a moment later; another program taking it in between is
    # unlikely enough on a machine running a benchmark.
    nginx_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    nginx_base=http://127.0.0.1:$nginx_port
    # One process in the foreground (no master, no daemon), so that $! is nginx itself and one kill
    # ends it. Every path it would write by default (pid, logs, request bodies) lies under /run or
    # /var, which an ordinary user cannot write; no benchmark reads the access log.
    cat >"$root/nginx.conf" <<CONF
daemon off;
master_process off;
pid $root/nginx.pid;
error_log $root/error.log;
events {}
http {
    types { video/x-flv flv; }
    access_log off;
    client_body_temp_path $root/body;
    proxy_temp_path $root/proxy;
    fastcgi_temp_path $root/fastcgi;
    uwsgi_temp_path $root/uwsgi;
    scgi_temp_path $root/scgi;
    sendfile on;
    server {
        listen 127.0.0.1:$nginx_port;
$(sed 's/^/        /' <<<"$directives")
    }
}
CONF
    # -e as well: nginx opens its error log before it reads the configuration.
    "$nginx_binary" -p "$root" -c "$root/nginx.conf" -e "$root/error.log" &
    nginx_pid=$!
    local _
    for _ in $(seq 200); do
        # Any answer will do, even 404: nginx is listening.
        curl -s -o /dev/null "$nginx_base/" && return 0
        kill -0 "$nginx_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "nginx does not answer at $nginx_base:" >&2
    cat "$root/error.log" >&2
    exit 1
}

# nginx_stop: ends the nginx nginx_start started, if it runs; for the caller's cleanup, before the work
# folder is removed. Does nothing a second time.
nginx_stop() {
    [ -n "$nginx_pid" ] || return 0
    kill "$nginx_pid" 2>/dev/null || true
    wait "$nginx_pid" 2>/dev/null || true
    nginx_pid=
}
