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
<context>
    <name>Download</name>
    <message>
        <source>Please enter the URL of youtube video</source>
        <translation>Bitte die URL eines YouTube-Videos eingeben</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>Die URL muss mit HTTP beginnen</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>Aus dieser URL lässt sich keine Videodatei holen</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>Aus dieser URL lässt sich keine Videodatei holen (%1)</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>Die Videodatei ließ sich nicht herunterladen: %1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>nur http und https sind erlaubt</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>sie nennt keinen gültigen Host</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>sie darf weder Benutzerangaben noch eine Abfrage oder ein Fragment enthalten</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>Nicht unterstützte Dienstadresse &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>keine Watch-Adresse (erwartet: %1 oder eine ID)</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>die Video-ID in dieser Adresse enthält ein Leerzeichen oder Steuerzeichen, was keine ID hat</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>; --force-overwrites ersetzt es</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>%1 in %2 behalten; erneut ausführen, um fortzusetzen</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1; nicht erneut versucht, da %2 schon auf die Standardausgabe gegangen waren</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1; beginne von vorn</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>%1 enthält keine Angaben zu einem fortsetzbaren Download und bleibt, wie es ist</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1: setze bei %2% fort (%3 in %4 behalten)</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1; neuer Versuch in %2 s</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht sperren: %2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht verwenden: %2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>In die Datei %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>Der Ordner %1 lässt sich nicht verwenden: %2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>In den Ordner %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>In %1 lässt sich keine temporäre Datei anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>Das Video lässt sich nicht nach %1 schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>Das Video lässt sich nicht aus %1 zurücklesen: %2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>sie endete nach %1 von %n Byte</numerusform>
            <numerusform>sie endete nach %1 von %n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>Das Video lässt sich nicht als %1 speichern: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>Die Datei %2 lässt sich nicht bearbeiten (%1): %3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>Der Ordner %2 lässt sich nicht bearbeiten (%1): %3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>sie ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>sie ist eine leere Datei</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>sie hat noch einen weiteren Namen (einen harten Link)</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>kein Dateideskriptor ist frei</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>das Video wird von einem anderen Prozess heruntergeladen</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>sie wird immer wieder ersetzt</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>Der Ordner %1 läge zwischen den Programmen des Systems und wird nicht angelegt</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>Kein freier Name für %1 im Ordner %2</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>Keine Videodatei ist zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation> (die unvollständige Datei ließ sich nicht entfernen: %1)</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1; speichere stattdessen nach %2</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>Die Angaben zum unvollständigen Video lassen sich nicht in %1 festhalten: %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>Das Video lässt sich nicht schreiben: %1; %2 in %3 behalten</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>Das Video lässt sich nicht schreiben: %1; nichts wurde behalten</translation>
    </message>
</context>
<context>
    <name>NetworkCauses</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Timed out after %1</source>
        <translation>Zeitüberschreitung nach %1</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>Langsamer als %1/s über %2</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>Verbindung abgelehnt (%1)</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>Keine Verbindung möglich (%1): %2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>Host nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>Sichere Verbindung fehlgeschlagen (%1): %2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut (%1): %2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>Übertragung fehlgeschlagen (%1): %2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>Keine HTTP-Antwort von %1</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>Nicht unterstützte Adresse: %1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>Zu viele Weiterleitungen (mehr als %1)</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>Unsichere Weiterleitung nach %1 abgelehnt</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>Weiterleitung an eine nicht unterstützte Adresse abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 ohne Location, der sich folgen ließe</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>Der Server hat eine ungültige Content-Length gesendet</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>Der Server hat eine ungültige Content-Length gesendet: %1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>Der Server hat die Verbindung geschlossen, bevor das ganze Video ankam (%1 von %n Byte)</numerusform>
            <numerusform>Der Server hat die Verbindung geschlossen, bevor das ganze Video ankam (%1 von %n Bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>Der Server hat die Verbindung geschlossen, bevor das ganze Video ankam (%n Byte, das Ende kam nie)</numerusform>
            <numerusform>Der Server hat die Verbindung geschlossen, bevor das ganze Video ankam (%n Bytes, das Ende kam nie)</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>Der Server hat einen fehlerhaften Chunked-Body gesendet</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>Der Server hat zu viele Header gesendet</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>Der Server hat eine zu lange Header-Zeile gesendet</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>Der Server hat eine fehlerhafte Antwort gesendet: %1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>Der Server hat die Verbindung zurückgesetzt</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>Die Verbindung ist abgebrochen: %1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>Der Server hat das Video in einer nicht erbetenen Kodierung gesendet: %1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>Der Server hat einen nicht erbetenen Teil des Videos gesendet</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>Der Server hat einen anderen Teil des Videos als den erbetenen gesendet</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>Der Dienst hat eine leere Antwort gesendet</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>Die Netzwerkbibliothek konnte die Anfrage nicht starten</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>Die Netzwerkbibliothek konnte die Anfrage nicht starten: %1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>Proxy nicht erreichbar (%1): %2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>Proxy-Host nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>Proxy fehlgeschlagen (%1): %2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>Der Proxy hat die Verbindung geschlossen (%1)</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>Der Proxy hat die Verbindung mit HTTP %1 abgelehnt (%2)</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>Keine Proxy-Adresse</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>Nicht unterstütztes Proxy-Schema &apos;%1&apos; (http, https, socks5 oder socks5h)</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>Der Dienst hat statt des Videos eine Webseite gesendet</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 darf keinen Zeilenumbruch, kein NUL und kein anderes Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header braucht eine Header-Zeile, wie &apos;X-Name: Wert&apos;, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header kann %1 nicht setzen, das das Programm selbst sendet</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Verbindung von der Gegenstelle zurückgesetzt</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Netzwerk ist nicht erreichbar</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Keine Route zum Host</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>es ist abgelaufen</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>es ist noch nicht gültig</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>es passt nicht zum Hostnamen</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>es ist selbst signiert</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>es wurde von einer unbekannten Stelle ausgestellt</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>es wurde widerrufen</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>Der Server hat keine Länge gesendet und die Verbindung beendet; das Video ist womöglich abgeschnitten</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>Windows nimmt vertrauenswürdige Zertifikate aus einer Datei (--cacert) oder aus seinem eigenen Speicher, nicht aus einem Ordner</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>er existiert nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>Der Server hat auf die Anfrage nach einem Teil das ganze Video gesendet</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>Eine weitere Verbindung ist gescheitert (%1); weiter mit %n Verbindung</numerusform>
            <numerusform>Eine weitere Verbindung ist gescheitert (%1); weiter mit %n Verbindungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Analysing URL...</source>
        <translation>URL wird analysiert...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The program is downloading videos, Exit now?</source>
        <translation>Das Programm lädt gerade Videos herunter. Jetzt beenden?</translation>
    </message>
    <message>
        <source>Download the Video Now!</source>
        <translation>Das Video jetzt herunterladen!</translation>
    </message>
    <message>
        <source>Download the video from URL</source>
        <translation>Das Video von der URL herunterladen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Video address</source>
        <translation>Videoadresse</translation>
    </message>
    <message>
        <source>The video was saved as %1</source>
        <translation>Das Video wurde gespeichert als %1</translation>
    </message>
    <message>
        <source>%1% — %2</source>
        <translation>%1 % — %2</translation>
    </message>
    <message>
        <source>%1 %2 — %3</source>
        <translation>%1 %2 — %3</translation>
    </message>
    <message>
        <source>The open window keeps the options it was started with; close it to start with these</source>
        <translation>Das offene Fenster behält die Optionen, mit denen es gestartet wurde; zum Starten mit diesen Optionen zuerst schließen</translation>
    </message>
    <message>
        <source>The open window does not answer; opening another</source>
        <translation>Das offene Fenster antwortet nicht; öffne ein weiteres</translation>
    </message>
    <message>
        <source>Video saved</source>
        <translation>Video gespeichert</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
</TS>
