<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vantrel [OPTION...] [WATCH_ADDRESS...]

With addresses, given as arguments or in batch files, downloads each in turn without a window
and prints the path of every saved video on stdout. A full watch address is asked at its own
scheme, host and port unless --service or VANTREL_SERVICE is given; a bare id at the service.
Without an address, starts the window program vantrel-gui (from this program&apos;s folder, else
from the PATH) with the same options, which brings a window already open to the front instead
(see vantrel-gui --help).

</source>
        <translation>Aufruf: vantrel [OPTION...] [WATCH-ADRESSE...]

Mit Adressen, als Argumente oder in Stapeldateien, lädt es sie nacheinander ohne Fenster herunter
und gibt den Pfad jedes gespeicherten Videos auf stdout aus. Eine vollständige Watch-Adresse wird
bei ihrem eigenen Schema, Host und Port angefragt, außer wenn --service oder VANTREL_SERVICE
angegeben ist; eine bloße ID beim Dienst. Ohne Adresse startet es das Fensterprogramm vantrel-gui
(aus dem Ordner dieses Programms, sonst aus dem PATH) mit denselben Optionen; ein bereits offenes
Fenster kommt stattdessen nach vorn (siehe vantrel-gui --help).

</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <source>Unknown option %1; a long option takes two dashes, as in %2 (see --help)</source>
        <translation>Unbekannte Option %1; eine lange Option hat zwei Striche, wie in %2 (siehe --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--timeout needs seconds above 0, as in 60 or 1.5, not &apos;%1&apos;</source>
        <translation>--timeout braucht Sekunden über 0, wie 60 oder 1.5, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate needs bytes a second, as in 500K or 1.5M, or 0, not &apos;%1&apos;</source>
        <translation>--min-rate braucht Bytes pro Sekunde, wie 500K oder 1.5M, oder 0, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate cannot be above --limit-rate: no download could keep it up</source>
        <translation>--min-rate kann nicht über --limit-rate liegen: kein Download könnte sie halten</translation>
    </message>
    <message>
        <source>--tries needs a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--tries braucht eine ganze Zahl ab 1, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--limit-rate needs bytes a second, as in 500K, 1.5M or 2G, not &apos;%1&apos;</source>
        <translation>--limit-rate braucht Bytes pro Sekunde, wie 500K, 1.5M oder 2G, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value (see --help)</source>
        <translation>%1 nimmt keinen Wert (siehe --help)</translation>
    </message>
    <message>
        <source>--output &quot;%1&quot; gives every video the same name: with several addresses or a batch file, put %(id)s, %(date)s or %(timestamp)s in it</source>
        <translation>--output &quot;%1&quot; gibt jedem Video denselben Namen: bei mehreren Adressen oder einer Stapeldatei %(id)s, %(date)s oder %(timestamp)s hineinschreiben</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>No display to open the window on; give a watch address to download without one (see --help)</source>
        <translation>Keine Anzeige, auf der sich das Fenster öffnen ließe; eine Watch-Adresse angeben, um ohne Fenster herunterzuladen (siehe --help)</translation>
    </message>
    <message>
        <source>The window takes one watch address; vantrel downloads several without one (see vantrel --help)</source>
        <translation>Das Fenster nimmt eine Watch-Adresse; vantrel lädt mehrere ohne Fenster herunter (siehe vantrel --help)</translation>
    </message>
    <message>
        <source>No display to open the window on; vantrel downloads without one (see vantrel --help)</source>
        <translation>Keine Anzeige, auf der sich das Fenster öffnen ließe; vantrel lädt ohne Fenster herunter (siehe vantrel --help)</translation>
    </message>
    <message>
        <source>The window program %1 is not installed (neither beside vantrel nor on the PATH); give a watch address to download without a window (see --help)</source>
        <translation>Das Fensterprogramm %1 ist nicht installiert (weder neben vantrel noch im PATH); eine Watch-Adresse angeben, um ohne Fenster herunterzuladen (siehe --help)</translation>
    </message>
    <message>
        <source>Cannot start the window program %1: %2</source>
        <translation>Das Fensterprogramm %1 lässt sich nicht starten: %2</translation>
    </message>
    <message>
        <source>Cannot read the batch file %1: %2</source>
        <translation>Die Stapeldatei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Standard input is closed</source>
        <translation>Die Standardeingabe ist geschlossen</translation>
    </message>
    <message>
        <source>the line is longer than %1, more than any address</source>
        <translation>die Zeile ist länger als %1, mehr als jede Adresse</translation>
    </message>
    <message>
        <source>Cannot open the download archive %1: %2</source>
        <translation>Das Download-Archiv %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Cannot read the download archive %1: %2</source>
        <translation>Das Download-Archiv %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Cannot write to the download archive %1: %2</source>
        <translation>In das Download-Archiv %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the download archive %2: %3</source>
        <translation>Das Download-Archiv %2 lässt sich nicht bearbeiten (%1): %3</translation>
    </message>
    <message>
        <source>the output template is empty</source>
        <translation>die Ausgabevorlage ist leer</translation>
    </message>
    <message>
        <source>has a &quot;%&quot; that starts no field (write %% for a &quot;%&quot;)</source>
        <translation>enthält ein &quot;%&quot;, das kein Feld beginnt (%% für ein &quot;%&quot; schreiben)</translation>
    </message>
    <message>
        <source>has an unknown field %(%1)s (known: %(id)s, %(timestamp)s, %(date)s, %(ext)s, and %% for a &quot;%&quot;)</source>
        <translation>enthält ein unbekanntes Feld %(%1)s (bekannt: %(id)s, %(timestamp)s, %(date)s, %(ext)s und %% für ein &quot;%&quot;)</translation>
    </message>
    <message>
        <source>names a folder, not a file</source>
        <translation>benennt einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the output template &quot;%1&quot; %2</source>
        <translation>die Ausgabevorlage &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>--output: %1 (see --help)</source>
        <translation>--output: %1 (siehe --help)</translation>
    </message>
    <message>
        <source>--output takes a file name template, not the watch address &apos;%1&apos;; the folder is given with --output-dir</source>
        <translation>--output nimmt eine Dateinamenvorlage, nicht die Watch-Adresse &apos;%1&apos;; der Ordner wird mit --output-dir angegeben</translation>
    </message>
    <message>
        <source>--output names the files of downloads: give the watch addresses to download too</source>
        <translation>--output benennt die Dateien von Downloads: auch die herunterzuladenden Watch-Adressen angeben</translation>
    </message>
    <message>
        <source>--output - writes one video to standard output: give exactly one watch address, not %1</source>
        <translation>--output - schreibt ein Video auf die Standardausgabe: genau eine Watch-Adresse angeben, nicht %1</translation>
    </message>
    <message>
        <source>--output - writes the video to standard output and saves no file: %1 cannot go with it</source>
        <translation>--output - schreibt das Video auf die Standardausgabe und speichert keine Datei: %1 passt nicht dazu</translation>
    </message>
    <message>
        <source>asking %1, the service %2 names, rather than the address&apos;s own %3</source>
        <translation>frage %1, den Dienst, den %2 nennt, statt des eigenen der Adresse %3</translation>
    </message>
    <message>
        <source>Already in the download archive</source>
        <translation>Bereits im Download-Archiv</translation>
    </message>
    <message>
        <source>already saved as %1; --force-overwrites downloads it again</source>
        <translation>bereits gespeichert als %1; --force-overwrites lädt es erneut herunter</translation>
    </message>
    <message>
        <source>Cannot write the video to standard output: %1</source>
        <translation>Das Video lässt sich nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>%1; --no-continue replaces it</source>
        <translation>%1; --no-continue ersetzt sie</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>%1% of %2 at %3</source>
        <translation>%1% von %2 mit %3</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4</source>
        <translation>%1% von %2 (%3) mit %4</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4, %5 left</source>
        <translation>%1% von %2 (%3) mit %4, noch %5</translation>
    </message>
    <message>
        <source>%1 (through the proxy %2)</source>
        <translation>%1 (über den Proxy %2)</translation>
    </message>
    <message>
        <source>A download that fails for a passing reason (connection refused or reset, a time-out without
progress, an HTTP 408, 429, 500, 502, 503 or 504 answer) is tried again until --tries attempts
were made, after pauses of %1, %2, %3 s and so on, doubling up to %4 minute (or as long as the
answer&apos;s Retry-After asks, at most %4 minute), starting again from the token and asking only
for the rest of the video (a range request). Other HTTP 4xx and 5xx answers are not tried
again. Every failure is told on stderr as &quot;vantrel: ADDRESS: cause&quot;; what is no failure,
such as a video skipped, as &quot;vantrel: note: ...&quot;.

A video whose file is there already is not downloaded again (unless its name comes from the
clock, %(timestamp)s or %(date)s: then &quot;-2&quot;, &quot;-3&quot; go before the extension). A download that
fails or is interrupted is kept as NAME.part beside NAME, and the next run continues it. An id
that starts with - is given after --. With -o -, a failure after the first byte is not tried
again, and --json writes to stderr.

Proxies come from http_proxy, https_proxy (or HTTPS_PROXY), all_proxy (or ALL_PROXY) and
no_proxy (or NO_PROXY), read as curl reads them: HTTP_PROXY in capitals is ignored, and
loopback addresses go through the proxy too unless no_proxy names them.

Exit status: 0 every video saved (or already in the download archive, or its file already
there), 1 any download failed or stdout could not be written, 2 usage error or no window
program to start. Interrupted by SIGINT (Ctrl-C), SIGTERM or SIGHUP, it cleans up and then
ends by that same signal, which a shell shows as 130, 143 or 129.
</source>
        <translation>Ein Download, der aus einem vorübergehenden Grund scheitert (Verbindung abgelehnt oder
zurückgesetzt, eine Zeitüberschreitung ohne Fortschritt, eine HTTP-Antwort 408, 429, 500, 502,
503 oder 504), wird erneut versucht, bis --tries Versuche gemacht sind, nach Pausen von %1, %2,
%3 s und so weiter, verdoppelt bis zu %4 Minute (oder so lange, wie Retry-After der Antwort
verlangt, höchstens %4 Minute); er beginnt wieder beim Token und fragt nur den Rest des Videos
an (eine Range-Anfrage). Andere HTTP-Antworten 4xx und 5xx werden nicht erneut versucht. Jeder
Fehler wird auf stderr als &quot;vantrel: ADRESSE: Ursache&quot; gemeldet; was kein Fehler ist, etwa ein
übersprungenes Video, als &quot;vantrel: Hinweis: ...&quot;.

Ein Video, dessen Datei schon da ist, wird nicht erneut heruntergeladen (außer wenn sein Name von
der Uhr kommt, %(timestamp)s oder %(date)s: dann stehen &quot;-2&quot;, &quot;-3&quot; vor der Endung). Ein Download,
der scheitert oder unterbrochen wird, bleibt als NAME.part neben NAME, und der nächste Lauf setzt
ihn fort. Eine ID, die mit - beginnt, wird nach -- angegeben. Mit -o - wird ein Fehler nach dem
ersten Byte nicht erneut versucht, und --json schreibt auf stderr.

Proxys kommen aus http_proxy, https_proxy (oder HTTPS_PROXY), all_proxy (oder ALL_PROXY) und
no_proxy (oder NO_PROXY), gelesen wie curl sie liest: HTTP_PROXY in Großbuchstaben wird
ignoriert, und Loopback-Adressen gehen auch über den Proxy, außer no_proxy nennt sie.

Exit-Status: 0 jedes Video gespeichert (oder schon im Download-Archiv, oder seine Datei schon da),
1 ein Download gescheitert oder stdout nicht beschreibbar, 2 Aufruffehler oder kein
Fensterprogramm zum Starten. Unterbrochen durch SIGINT (Strg-C), SIGTERM oder SIGHUP, räumt es
auf und endet dann durch dasselbe Signal, das eine Shell als 130, 143 oder 129 zeigt.
</translation>
    </message>
    <message>
        <source>Usage: vantrel-gui [--service URL] [--proxy URL] [--cacert FILE] [--capath DIR]
                  [-N N] [--new-window] [WATCH_ADDRESS]
   or: vantrel-gui --show-download-folder

Opens Vantrel&apos;s window: paste a watch address into it, or drop a link on it, and press
Download. A watch address given here stands in the box in place of the example. While a
window is open, starting the program again hands the address to that window and brings it
to the front; that window keeps its own options. To download without a window, from a
terminal or a script, give the addresses to vantrel instead.

</source>
        <translation>Aufruf: vantrel-gui [--service URL] [--proxy URL] [--cacert DATEI] [--capath ORDNER]
                   [-N N] [--new-window] [WATCH-ADRESSE]
   oder: vantrel-gui --show-download-folder

Öffnet das Fenster von Vantrel: eine Watch-Adresse hineinkopieren oder einen Link darauf ziehen
und Download drücken. Eine hier angegebene Watch-Adresse steht statt des Beispiels im Feld.
Solange ein Fenster offen ist, übergibt ein erneuter Start des Programms die Adresse diesem
Fenster und holt es nach vorn; dieses Fenster behält seine eigenen Optionen. Um ohne Fenster
herunterzuladen, aus einem Terminal oder einem Skript, die Adressen stattdessen vantrel geben.

</translation>
    </message>
    <message>
        <source>The other options of vantrel are accepted and do nothing here, so that vantrel can hand
its command line on. Proxies also come from http_proxy, https_proxy, all_proxy and
no_proxy, as vantrel reads them, and trusted certificate authorities from CURL_CA_BUNDLE,
SSL_CERT_FILE and SSL_CERT_DIR.
</source>
        <translation>Die anderen Optionen von vantrel werden angenommen und bewirken hier nichts, damit vantrel seine
Befehlszeile weitergeben kann. Proxys kommen auch aus http_proxy, https_proxy, all_proxy und
no_proxy, wie vantrel sie liest, und vertrauenswürdige Zertifizierungsstellen aus
CURL_CA_BUNDLE, SSL_CERT_FILE und SSL_CERT_DIR.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>%1 braucht eine ganze Zahl von 1 bis %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the video service&apos;s web address (http or https; HOST:PORT alone is
http://); default: $VANTREL_SERVICE, else http://www.youtube.com</source>
        <translation>die Web-Adresse des Videodienstes (http oder https; HOST:PORT allein ist
http://); Vorgabe: $VANTREL_SERVICE, sonst http://www.youtube.com</translation>
    </message>
    <message>
        <source>send every request through this proxy (http://, https://, socks5://
or socks5h://; HOST:PORT alone is http://; port 1080 when none is
given, 443 for https://), whatever no_proxy says</source>
        <translation>jede Anfrage über diesen Proxy senden (http://, https://, socks5://
oder socks5h://; HOST:PORT allein ist http://; Port 1080, wenn keiner
angegeben ist, 443 für https://), was no_proxy auch sagt</translation>
    </message>
    <message>
        <source>trust the certificate authorities in FILE (PEM) for https, in place
of the system&apos;s bundle; default: $CURL_CA_BUNDLE, else
$SSL_CERT_FILE</source>
        <translation>den Zertifizierungsstellen in DATEI (PEM) für https vertrauen, statt
denen des Systems; Vorgabe: $CURL_CA_BUNDLE, sonst $SSL_CERT_FILE</translation>
    </message>
    <message>
        <source>trust those in DIR (files named by hash, as openssl rehash makes
them), in place of the system&apos;s folder; default: $SSL_CERT_DIR
unless CURL_CA_BUNDLE is set; not on Windows. Either option leaves
all three variables unread</source>
        <translation>denen in ORDNER vertrauen (nach Hash benannte Dateien, wie openssl
rehash sie anlegt), statt dem Ordner des Systems; Vorgabe:
$SSL_CERT_DIR, außer wenn CURL_CA_BUNDLE gesetzt ist; nicht unter
Windows. Mit einer der beiden Optionen bleiben alle drei Variablen
ungelesen</translation>
    </message>
    <message>
        <source>the folder videos are saved in; default: the current folder</source>
        <translation>der Ordner, in dem Videos gespeichert werden; Vorgabe: der aktuelle</translation>
    </message>
    <message>
        <source>the name of each video&apos;s file under that folder; default:
%(id)s.%(ext)s; fields: %(id)s, %(ext)s, %(date)s
(YYYY-MM-DD_HH-MM-SS), %(timestamp)s (the window&apos;s names,
month_day_hour_minute_second), and %% for a %; a / makes sub-folders;
an absolute path or .. is taken as written; with several addresses
or a batch file, it must hold %(id)s, %(date)s or %(timestamp)s;
- writes the one video given to standard output instead</source>
        <translation>der Dateiname jedes Videos in diesem Ordner; Vorgabe:
%(id)s.%(ext)s; Felder: %(id)s, %(ext)s, %(date)s
(JJJJ-MM-TT_HH-MM-SS), %(timestamp)s (die Namen des Fensters,
Monat_Tag_Stunde_Minute_Sekunde) und %% für ein %; ein / legt
Unterordner an; ein absoluter Pfad oder .. gilt wie geschrieben; bei
mehreren Adressen oder einer Stapeldatei muss sie %(id)s, %(date)s oder
%(timestamp)s enthalten; - schreibt das eine angegebene Video
stattdessen auf die Standardausgabe</translation>
    </message>
    <message>
        <source>download a video whose file is there already, and replace that file
once the new one is whole</source>
        <translation>ein Video herunterladen, dessen Datei schon da ist, und diese Datei
ersetzen, sobald die neue vollständig ist</translation>
    </message>
    <message>
        <source>read watch addresses from FILE, one a line, before those given as
arguments; blank lines and lines starting with # are skipped; - reads
standard input; may be given more than once; read as the downloads
go, so an endless one starts at once</source>
        <translation>Watch-Adressen aus DATEI lesen, eine pro Zeile, vor den als Argumente
angegebenen; leere Zeilen und Zeilen, die mit # beginnen, werden
übersprungen; - liest die Standardeingabe; mehrfach möglich; gelesen,
während die Downloads laufen, so dass eine endlose sofort beginnt</translation>
    </message>
    <message>
        <source>skip a video whose id is listed in FILE, and add the id of every
video saved; FILE is created when missing</source>
        <translation>ein Video überspringen, dessen ID in DATEI steht, und die ID jedes
gespeicherten Videos hinzufügen; DATEI wird angelegt, wenn sie fehlt</translation>
    </message>
    <message>
        <source>the highest download rate in bytes a second; K, M and G multiply by
1024, 1024^2 and 1024^3; decimals allowed, as in 1.5M; 0: no limit</source>
        <translation>die höchste Downloadrate in Bytes pro Sekunde; K, M und G
multiplizieren mit 1024, 1024^2 und 1024^3; Dezimalzahlen erlaubt,
wie 1.5M; 0: keine Grenze</translation>
    </message>
    <message>
        <source>fetch each video on up to N connections at once (1 to %1), where
the server answers ranges and names the video&apos;s version; the
others stop at the first sign that it refuses them; --limit-rate
holds for all together; default: $VANTREL_CONNECTIONS, else 1</source>
        <translation>jedes Video über bis zu N Verbindungen gleichzeitig laden (1 bis %1),
wo der Server Bereiche beantwortet und die Version des Videos nennt;
die weiteren hören beim ersten Zeichen auf, dass er sie ablehnt;
--limit-rate gilt für alle zusammen; Vorgabe: $VANTREL_CONNECTIONS,
sonst 1</translation>
    </message>
    <message>
        <source>the lowest rate a connection may keep up for --timeout seconds, as
--limit-rate takes it, or 0 for none; default: %1, or half of a
lower --limit-rate</source>
        <translation>die niedrigste Rate, die eine Verbindung --timeout Sekunden lang halten
muss, wie bei --limit-rate, oder 0 für keine; Vorgabe: %1, oder die
Hälfte einer niedrigeren --limit-rate</translation>
    </message>
    <message>
        <source>how long a step may go without progress before it fails: the head
of each answer must arrive within it, and no byte of the body or
less than --min-rate for that long fails; decimals allowed;
default: %1</source>
        <translation>wie lange ein Schritt ohne Fortschritt bleiben darf, bevor er
scheitert: der Kopf jeder Antwort muss in dieser Zeit ankommen, und so
lange kein Byte des Inhalts oder weniger als --min-rate scheitert;
Dezimalzahlen erlaubt; Vorgabe: %1</translation>
    </message>
    <message>
        <source>attempts of one address for passing failures, at least 1; default: %1</source>
        <translation>Versuche einer Adresse bei vorübergehenden Fehlern, mindestens 1;
Vorgabe: %1</translation>
    </message>
    <message>
        <source>the User-Agent of every request; default: Vantrel/%1</source>
        <translation>der User-Agent jeder Anfrage; Vorgabe: Vantrel/%1</translation>
    </message>
    <message>
        <source>add the header LINE (&apos;Name: value&apos;) to the requests sent to the
service&apos;s host, not to another host a redirection names; may be
given more than once; Range, If-Range, Accept-Encoding and Host
are the program&apos;s own</source>
        <translation>die Header-Zeile ZEILE (&apos;Name: Wert&apos;) den Anfragen an den Host des
Dienstes hinzufügen, nicht einem anderen Host, den eine Weiterleitung
nennt; mehrfach möglich; Range, If-Range, Accept-Encoding und Host
setzt das Programm selbst</translation>
    </message>
    <message>
        <source>no progress and no notes on stderr; failures are still told</source>
        <translation>kein Fortschritt und keine Hinweise auf stderr; Fehler werden weiter
gemeldet</translation>
    </message>
    <message>
        <source>progress as a plain line at every update, at most one a second, on a
terminal too (without it, where stderr is no terminal: one every 10 s)</source>
        <translation>Fortschritt als einfache Zeile bei jeder Aktualisierung, höchstens eine
pro Sekunde, auch auf einem Terminal (ohne die Option, wenn stderr kein
Terminal ist: eine alle 10 s)</translation>
    </message>
    <message>
        <source>no progress on stderr; notes and failures are still told</source>
        <translation>kein Fortschritt auf stderr; Hinweise und Fehler werden weiter gemeldet</translation>
    </message>
    <message>
        <source>stop after the first address that fails (exit status 1)</source>
        <translation>nach der ersten gescheiterten Adresse aufhören (Exit-Status 1)</translation>
    </message>
    <message>
        <source>start over instead of continuing a kept NAME.part, and keep none</source>
        <translation>von vorn beginnen, statt ein behaltenes NAME.part fortzusetzen, und
keines behalten</translation>
    </message>
    <message>
        <source>accepted for scripts: continuing is the default</source>
        <translation>für Skripte angenommen: Fortsetzen ist die Vorgabe</translation>
    </message>
    <message>
        <source>each request and redirection on stderr: method, address, status,
and the header lines of --user-agent and --add-header sent with it;
and the service asked where it is not the one an address names</source>
        <translation>jede Anfrage und Weiterleitung auf stderr: Methode, Adresse, Status und
die mitgesendeten Header-Zeilen von --user-agent und --add-header; dazu
der angefragte Dienst, wo es nicht der ist, den eine Adresse nennt</translation>
    </message>
    <message>
        <source>one JSON object a line on stdout for every address, instead of
the saved file&apos;s path: address, id, status (saved, skipped, failed
or interrupted), http_status, path (of the file there already for
a video skipped by its name), bytes, seconds, error</source>
        <translation>ein JSON-Objekt pro Zeile auf stdout für jede Adresse, statt des Pfads
der gespeicherten Datei: address, id, status (saved, skipped, failed
oder interrupted), http_status, path (der schon vorhandenen Datei bei
einem wegen seines Namens übersprungenen Video), bytes, seconds, error</translation>
    </message>
    <message>
        <source>open a window of its own, even while one is open, which later
starts do not join</source>
        <translation>ein eigenes Fenster öffnen, auch wenn schon eines offen ist; spätere
Starts schließen sich ihm nicht an</translation>
    </message>
    <message>
        <source>print the folder the window saves in, creating it as a save does
(the &quot;download&quot; folder beside the program, else
~/Downloads/Vantrel), and exit without opening the window</source>
        <translation>den Ordner ausgeben, in dem das Fenster speichert, und ihn anlegen, wie
es ein Speichern tut (der Ordner &quot;download&quot; neben dem Programm, sonst
~/Downloads/Vantrel), und enden, ohne das Fenster zu öffnen</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>dieser Text</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>die Version des Programms</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>TEMPLATE</source>
        <translation>VORLAGE</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>RATE</source>
        <translation>RATE</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>ZEILE</translation>
    </message>
</context>
</TS>
