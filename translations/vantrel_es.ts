<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Uso: vantrel [OPCIÓN...] [DIRECCIÓN_DE_VÍDEO...]

Con direcciones, dadas como argumentos o en archivos de lotes, descarga cada una por turno sin
ventana e imprime en stdout la ruta de cada vídeo guardado. Una dirección completa se consulta en su
propio esquema, host y puerto salvo que se indique --service o VANTREL_SERVICE; un id solo, en el
servicio. Sin dirección, inicia el programa de ventana vantrel-gui (de la carpeta de este programa,
si no del PATH) con las mismas opciones, que en su lugar trae al frente una ventana ya abierta
(véase vantrel-gui --help).

</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Opción desconocida %1 (véase --help)</translation>
    </message>
    <message>
        <source>Unknown option %1; a long option takes two dashes, as in %2 (see --help)</source>
        <translation>Opción desconocida %1; una opción larga lleva dos guiones, como en %2 (véase --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--timeout needs seconds above 0, as in 60 or 1.5, not &apos;%1&apos;</source>
        <translation>--timeout necesita segundos mayores que 0, como 60 o 1.5, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate needs bytes a second, as in 500K or 1.5M, or 0, not &apos;%1&apos;</source>
        <translation>--min-rate necesita bytes por segundo, como 500K o 1.5M, o 0, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate cannot be above --limit-rate: no download could keep it up</source>
        <translation>--min-rate no puede superar --limit-rate: ninguna descarga podría mantenerla</translation>
    </message>
    <message>
        <source>--tries needs a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--tries necesita un número entero de 1 o más, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--limit-rate needs bytes a second, as in 500K, 1.5M or 2G, not &apos;%1&apos;</source>
        <translation>--limit-rate necesita bytes por segundo, como 500K, 1.5M o 2G, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value (see --help)</source>
        <translation>%1 no admite ningún valor (véase --help)</translation>
    </message>
    <message>
        <source>--output &quot;%1&quot; gives every video the same name: with several addresses or a batch file, put %(id)s, %(date)s or %(timestamp)s in it</source>
        <translation>--output &quot;%1&quot; da a todos los vídeos el mismo nombre: con varias direcciones o un archivo de lotes, incluya %(id)s, %(date)s o %(timestamp)s</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>No se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>No display to open the window on; give a watch address to download without one (see --help)</source>
        <translation>No hay pantalla donde abrir la ventana; indique una dirección de vídeo para descargar sin ella (véase --help)</translation>
    </message>
    <message>
        <source>The window takes one watch address; vantrel downloads several without one (see vantrel --help)</source>
        <translation>La ventana admite una dirección de vídeo; vantrel descarga varias sin ventana (véase vantrel --help)</translation>
    </message>
    <message>
        <source>No display to open the window on; vantrel downloads without one (see vantrel --help)</source>
        <translation>No hay pantalla donde abrir la ventana; vantrel descarga sin ella (véase vantrel --help)</translation>
    </message>
    <message>
        <source>The window program %1 is not installed (neither beside vantrel nor on the PATH); give a watch address to download without a window (see --help)</source>
        <translation>El programa de ventana %1 no está instalado (ni junto a vantrel ni en el PATH); indique una dirección de vídeo para descargar sin ventana (véase --help)</translation>
    </message>
    <message>
        <source>Cannot start the window program %1: %2</source>
        <translation>No se puede iniciar el programa de ventana %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the batch file %1: %2</source>
        <translation>No se puede leer el archivo de lotes %1: %2</translation>
    </message>
    <message>
        <source>Standard input is closed</source>
        <translation>La entrada estándar está cerrada</translation>
    </message>
    <message>
        <source>the line is longer than %1, more than any address</source>
        <translation>la línea supera %1, más que cualquier dirección</translation>
    </message>
    <message>
        <source>Cannot open the download archive %1: %2</source>
        <translation>No se puede abrir el archivo de descargas %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the download archive %1: %2</source>
        <translation>No se puede leer el archivo de descargas %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the download archive %1: %2</source>
        <translation>No se puede escribir en el archivo de descargas %1: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the download archive %2: %3</source>
        <translation>No se puede %1 el archivo de descargas %2: %3</translation>
    </message>
    <message>
        <source>the output template is empty</source>
        <translation>la plantilla de salida está vacía</translation>
    </message>
    <message>
        <source>has a &quot;%&quot; that starts no field (write %% for a &quot;%&quot;)</source>
        <translation>tiene un &quot;%&quot; que no inicia ningún campo (escriba %% para un &quot;%&quot;)</translation>
    </message>
    <message>
        <source>has an unknown field %(%1)s (known: %(id)s, %(timestamp)s, %(date)s, %(ext)s, and %% for a &quot;%&quot;)</source>
        <translation>tiene un campo desconocido %(%1)s (conocidos: %(id)s, %(timestamp)s, %(date)s, %(ext)s, y %% para un &quot;%&quot;)</translation>
    </message>
    <message>
        <source>names a folder, not a file</source>
        <translation>nombra una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the output template &quot;%1&quot; %2</source>
        <translation>la plantilla de salida &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>--output: %1 (see --help)</source>
        <translation>--output: %1 (véase --help)</translation>
    </message>
    <message>
        <source>--output takes a file name template, not the watch address &apos;%1&apos;; the folder is given with --output-dir</source>
        <translation>--output admite una plantilla de nombre de archivo, no la dirección de vídeo &apos;%1&apos;; la carpeta se indica con --output-dir</translation>
    </message>
    <message>
        <source>--output names the files of downloads: give the watch addresses to download too</source>
        <translation>--output nombra los archivos de las descargas: indique también las direcciones de vídeo que descargar</translation>
    </message>
    <message>
        <source>--output - writes one video to standard output: give exactly one watch address, not %1</source>
        <translation>--output - escribe un vídeo en la salida estándar: indique exactamente una dirección de vídeo, no %1</translation>
    </message>
    <message>
        <source>--output - writes the video to standard output and saves no file: %1 cannot go with it</source>
        <translation>--output - escribe el vídeo en la salida estándar y no guarda ningún archivo: %1 no puede ir con él</translation>
    </message>
    <message>
        <source>asking %1, the service %2 names, rather than the address&apos;s own %3</source>
        <translation>se consulta %1, el servicio que indica %2, en lugar del propio de la dirección %3</translation>
    </message>
    <message>
        <source>Already in the download archive</source>
        <translation>Ya está en el archivo de descargas</translation>
    </message>
    <message>
        <source>already saved as %1; --force-overwrites downloads it again</source>
        <translation>ya guardado como %1; --force-overwrites lo descarga de nuevo</translation>
    </message>
    <message>
        <source>Cannot write the video to standard output: %1</source>
        <translation>No se puede escribir el vídeo en la salida estándar: %1</translation>
    </message>
    <message>
        <source>%1; --no-continue replaces it</source>
        <translation>%1; --no-continue lo sustituye</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1% of %2 at %3</source>
        <translation>%1% de %2 a %3</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4</source>
        <translation>%1% de %2 (%3) a %4</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4, %5 left</source>
        <translation>%1% de %2 (%3) a %4, quedan %5</translation>
    </message>
    <message>
        <source>%1 (through the proxy %2)</source>
        <translation>%1 (a través del proxy %2)</translation>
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
        <translation>Una descarga que falla por un motivo pasajero (conexión rechazada o restablecida, un tiempo agotado
sin progreso, una respuesta HTTP 408, 429, 500, 502, 503 o 504) se reintenta hasta hacer --tries
intentos, tras pausas de %1, %2, %3 s, etc., que se duplican hasta %4 minuto (o lo que pida el
Retry-After de la respuesta, como mucho %4 minuto), empezando de nuevo desde el token y pidiendo
solo el resto del vídeo (una petición de rango). Otras respuestas HTTP 4xx y 5xx no se reintentan.
Cada fallo se indica en stderr como &quot;vantrel: DIRECCIÓN: causa&quot;; lo que no es un fallo, como un
vídeo omitido, como &quot;vantrel: nota: ...&quot;.

Un vídeo cuyo archivo ya existe no se descarga de nuevo (salvo que su nombre venga del reloj,
%(timestamp)s o %(date)s: entonces &quot;-2&quot;, &quot;-3&quot; van antes de la extensión). Una descarga que falla o
se interrumpe se conserva como NAME.part junto a NAME, y la siguiente ejecución la continúa. Un id
que empieza por - se da después de --. Con -o -, un fallo tras el primer byte no se reintenta, y
--json escribe en stderr.

Los proxies vienen de http_proxy, https_proxy (o HTTPS_PROXY), all_proxy (o ALL_PROXY) y no_proxy
(o NO_PROXY), leídos como los lee curl: HTTP_PROXY en mayúsculas se ignora, y las direcciones de
bucle local también pasan por el proxy salvo que no_proxy las nombre.

Estado de salida: 0 todos los vídeos guardados (o ya en el archivo de descargas, o su archivo ya
existente), 1 alguna descarga falló o no se pudo escribir en stdout, 2 error de uso o ningún
programa de ventana que iniciar. Interrumpido por SIGINT (Ctrl-C), SIGTERM o SIGHUP, limpia y
termina por esa misma señal, que una shell muestra como 130, 143 o 129.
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
        <translation>Uso: vantrel-gui [--service URL] [--proxy URL] [--cacert FILE] [--capath DIR]
                 [-N N] [--new-window] [DIRECCIÓN_DE_VÍDEO]
   o: vantrel-gui --show-download-folder

Abre la ventana de Vantrel: pegue en ella una dirección de vídeo, o suelte un enlace sobre ella, y
pulse Download. Una dirección dada aquí aparece en el cuadro en lugar del ejemplo. Mientras haya una
ventana abierta, iniciar de nuevo el programa entrega la dirección a esa ventana y la trae al
frente; esa ventana conserva sus opciones. Para descargar sin ventana, desde una terminal o un
script, dé las direcciones a vantrel.

</translation>
    </message>
    <message>
        <source>The other options of vantrel are accepted and do nothing here, so that vantrel can hand
its command line on. Proxies also come from http_proxy, https_proxy, all_proxy and
no_proxy, as vantrel reads them, and trusted certificate authorities from CURL_CA_BUNDLE,
SSL_CERT_FILE and SSL_CERT_DIR.
</source>
        <translation>Las demás opciones de vantrel se aceptan y aquí no hacen nada, para que vantrel pueda pasar su
línea de órdenes. Los proxies también vienen de http_proxy, https_proxy, all_proxy y no_proxy, como
los lee vantrel, y las autoridades de certificación de confianza de CURL_CA_BUNDLE, SSL_CERT_FILE y
SSL_CERT_DIR.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>%1 necesita un número entero de 1 a %2, no &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the video service&apos;s web address (http or https; HOST:PORT alone is
http://); default: $VANTREL_SERVICE, else http://www.youtube.com</source>
        <translation>la dirección web del servicio de vídeo (http o https; HOST:PUERTO solo
es http://); por defecto: $VANTREL_SERVICE, si no http://www.youtube.com</translation>
    </message>
    <message>
        <source>send every request through this proxy (http://, https://, socks5://
or socks5h://; HOST:PORT alone is http://; port 1080 when none is
given, 443 for https://), whatever no_proxy says</source>
        <translation>envía cada petición a través de este proxy (http://, https://,
socks5:// o socks5h://; HOST:PUERTO solo es http://; puerto 1080 si no
se indica ninguno, 443 para https://), diga lo que diga no_proxy</translation>
    </message>
    <message>
        <source>trust the certificate authorities in FILE (PEM) for https, in place
of the system&apos;s bundle; default: $CURL_CA_BUNDLE, else
$SSL_CERT_FILE</source>
        <translation>confía en las autoridades de certificación de FILE (PEM) para https, en
lugar del paquete del sistema; por defecto: $CURL_CA_BUNDLE, si no
$SSL_CERT_FILE</translation>
    </message>
    <message>
        <source>trust those in DIR (files named by hash, as openssl rehash makes
them), in place of the system&apos;s folder; default: $SSL_CERT_DIR
unless CURL_CA_BUNDLE is set; not on Windows. Either option leaves
all three variables unread</source>
        <translation>confía en las de DIR (archivos nombrados por hash, como los crea openssl
rehash), en lugar de la carpeta del sistema; por defecto: $SSL_CERT_DIR
salvo que CURL_CA_BUNDLE esté definida; no en Windows. Cualquiera de las
dos opciones deja sin leer las tres variables</translation>
    </message>
    <message>
        <source>the folder videos are saved in; default: the current folder</source>
        <translation>la carpeta donde se guardan los vídeos; por defecto: la carpeta actual</translation>
    </message>
    <message>
        <source>the name of each video&apos;s file under that folder; default:
%(id)s.%(ext)s; fields: %(id)s, %(ext)s, %(date)s
(YYYY-MM-DD_HH-MM-SS), %(timestamp)s (the window&apos;s names,
month_day_hour_minute_second), and %% for a %; a / makes sub-folders;
an absolute path or .. is taken as written; with several addresses
or a batch file, it must hold %(id)s, %(date)s or %(timestamp)s;
- writes the one video given to standard output instead</source>
        <translation>el nombre del archivo de cada vídeo en esa carpeta; por defecto:
%(id)s.%(ext)s; campos: %(id)s, %(ext)s, %(date)s
(AAAA-MM-DD_HH-MM-SS), %(timestamp)s (los nombres de la ventana,
mes_día_hora_minuto_segundo), y %% para un %; una / crea subcarpetas;
una ruta absoluta o .. se toma tal cual; con varias direcciones o un
archivo de lotes debe contener %(id)s, %(date)s o %(timestamp)s;
- escribe el único vídeo dado en la salida estándar</translation>
    </message>
    <message>
        <source>download a video whose file is there already, and replace that file
once the new one is whole</source>
        <translation>descarga un vídeo cuyo archivo ya existe y sustituye ese archivo cuando
el nuevo está completo</translation>
    </message>
    <message>
        <source>read watch addresses from FILE, one a line, before those given as
arguments; blank lines and lines starting with # are skipped; - reads
standard input; may be given more than once; read as the downloads
go, so an endless one starts at once</source>
        <translation>lee direcciones de vídeo de FILE, una por línea, antes de las dadas como
argumentos; se omiten las líneas vacías y las que empiezan por #; - lee
la entrada estándar; puede darse más de una vez; se lee a medida que
avanzan las descargas, así que uno sin fin empieza enseguida</translation>
    </message>
    <message>
        <source>skip a video whose id is listed in FILE, and add the id of every
video saved; FILE is created when missing</source>
        <translation>omite un vídeo cuyo id figura en FILE y añade el id de cada vídeo
guardado; FILE se crea si no existe</translation>
    </message>
    <message>
        <source>the highest download rate in bytes a second; K, M and G multiply by
1024, 1024^2 and 1024^3; decimals allowed, as in 1.5M; 0: no limit</source>
        <translation>la velocidad de descarga máxima en bytes por segundo; K, M y G multiplican
por 1024, 1024^2 y 1024^3; se admiten decimales, como 1.5M; 0: sin límite</translation>
    </message>
    <message>
        <source>fetch each video on up to N connections at once (1 to %1), where
the server answers ranges and names the video&apos;s version; the
others stop at the first sign that it refuses them; --limit-rate
holds for all together; default: $VANTREL_CONNECTIONS, else 1</source>
        <translation>descargar cada vídeo por hasta N conexiones a la vez (1 a %1), donde
el servidor responde a rangos y nombra la versión del vídeo; las
demás se detienen a la primera señal de que las rechaza; --limit-rate
vale para todas juntas; por defecto: $VANTREL_CONNECTIONS, si no 1</translation>
    </message>
    <message>
        <source>the lowest rate a connection may keep up for --timeout seconds, as
--limit-rate takes it, or 0 for none; default: %1, or half of a
lower --limit-rate</source>
        <translation>la velocidad mínima que una conexión debe mantener durante --timeout
segundos, como la toma --limit-rate, o 0 para ninguna; por defecto: %1,
o la mitad de un --limit-rate menor</translation>
    </message>
    <message>
        <source>how long a step may go without progress before it fails: the head
of each answer must arrive within it, and no byte of the body or
less than --min-rate for that long fails; decimals allowed;
default: %1</source>
        <translation>cuánto puede durar un paso sin progreso antes de fallar: la cabecera de
cada respuesta debe llegar en ese tiempo, y falla si durante ese tiempo
no llega ningún byte del cuerpo o menos de --min-rate; se admiten
decimales; por defecto: %1</translation>
    </message>
    <message>
        <source>attempts of one address for passing failures, at least 1; default: %1</source>
        <translation>intentos de una dirección ante fallos pasajeros, al menos 1; por
defecto: %1</translation>
    </message>
    <message>
        <source>the User-Agent of every request; default: Vantrel/%1</source>
        <translation>el User-Agent de cada petición; por defecto: Vantrel/%1</translation>
    </message>
    <message>
        <source>add the header LINE (&apos;Name: value&apos;) to the requests sent to the
service&apos;s host, not to another host a redirection names; may be
given more than once; Range, If-Range, Accept-Encoding and Host
are the program&apos;s own</source>
        <translation>añade la cabecera LINE (&apos;Nombre: valor&apos;) a las peticiones enviadas al host
del servicio, no a otro host que indique una redirección; puede darse más
de una vez; Range, If-Range, Accept-Encoding y Host son del programa</translation>
    </message>
    <message>
        <source>no progress and no notes on stderr; failures are still told</source>
        <translation>sin progreso ni notas en stderr; los fallos se siguen indicando</translation>
    </message>
    <message>
        <source>progress as a plain line at every update, at most one a second, on a
terminal too (without it, where stderr is no terminal: one every 10 s)</source>
        <translation>el progreso como línea simple en cada actualización, como mucho una por
segundo, también en una terminal (sin ella, si stderr no es una terminal:
una cada 10 s)</translation>
    </message>
    <message>
        <source>no progress on stderr; notes and failures are still told</source>
        <translation>sin progreso en stderr; las notas y los fallos se siguen indicando</translation>
    </message>
    <message>
        <source>stop after the first address that fails (exit status 1)</source>
        <translation>se detiene tras la primera dirección que falla (estado de salida 1)</translation>
    </message>
    <message>
        <source>start over instead of continuing a kept NAME.part, and keep none</source>
        <translation>empieza de nuevo en lugar de continuar un NAME.part conservado, y no
conserva ninguno</translation>
    </message>
    <message>
        <source>accepted for scripts: continuing is the default</source>
        <translation>aceptada para scripts: continuar es lo predeterminado</translation>
    </message>
    <message>
        <source>each request and redirection on stderr: method, address, status,
and the header lines of --user-agent and --add-header sent with it;
and the service asked where it is not the one an address names</source>
        <translation>cada petición y redirección en stderr: método, dirección, estado y las
líneas de cabecera de --user-agent y --add-header enviadas con ella; y el
servicio consultado cuando no es el que indica la dirección</translation>
    </message>
    <message>
        <source>one JSON object a line on stdout for every address, instead of
the saved file&apos;s path: address, id, status (saved, skipped, failed
or interrupted), http_status, path (of the file there already for
a video skipped by its name), bytes, seconds, error</source>
        <translation>un objeto JSON por línea en stdout para cada dirección, en lugar de la
ruta del archivo guardado: address, id, status (saved, skipped, failed o
interrupted), http_status, path (del archivo ya existente para un vídeo
omitido por su nombre), bytes, seconds, error</translation>
    </message>
    <message>
        <source>open a window of its own, even while one is open, which later
starts do not join</source>
        <translation>abre una ventana propia, aunque ya haya una abierta, a la que los
inicios posteriores no se unen</translation>
    </message>
    <message>
        <source>print the folder the window saves in, creating it as a save does
(the &quot;download&quot; folder beside the program, else
~/Downloads/Vantrel), and exit without opening the window</source>
        <translation>imprime la carpeta donde guarda la ventana, creándola como lo hace un
guardado (la carpeta &quot;download&quot; junto al programa, si no
~/Downloads/Vantrel), y sale sin abrir la ventana</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>la versión del programa</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>TEMPLATE</source>
        <translation>TEMPLATE</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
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
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Please enter the URL of youtube video</source>
        <translation>Introduzca la URL de un vídeo de YouTube</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>La URL debe empezar por HTTP</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>No se puede obtener el archivo de vídeo de esta URL</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>No se puede obtener el archivo de vídeo de esta URL (%1)</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>No se pudo descargar el archivo de vídeo: %1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>solo se aceptan http y https</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>no indica ningún host válido</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>no puede contener datos de usuario, una consulta ni un fragmento</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>Dirección de servicio no admitida &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>no es una dirección de vídeo (se espera %1 o un id)</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>el id del vídeo de esta dirección contiene un espacio o un carácter de control, que ningún id tiene</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>; --force-overwrites lo sustituye</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>se conservan %1 en %2; vuelva a ejecutar para continuar</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1; no se reintenta, pues %2 ya habían salido por la salida estándar</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1; se empieza de nuevo</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>%1 no tiene datos de una descarga que continuar y se deja como está</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1: se reanuda al %2% (%3 conservados en %4)</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1; nuevo intento en %2 s</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>No se puede bloquear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>No se puede usar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>No se puede escribir en el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>No se puede usar la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>No se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>No se puede crear un archivo temporal en %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>No se puede escribir el vídeo en %1: %2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>No se puede volver a leer el vídeo de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>terminó tras %1 de %n byte</numerusform>
            <numerusform>terminó tras %1 de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>No se puede guardar el vídeo como %1: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>No se puede %1 el archivo %2: %3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>No se puede %1 la carpeta %2: %3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>es un archivo vacío</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>tiene también otro nombre (un enlace duro)</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>no queda ningún descriptor de archivo libre</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>otro proceso está descargando el vídeo</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>se sustituye una y otra vez</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>La carpeta %1 quedaría entre los programas del sistema y no se crea</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>No hay un nombre libre para %1 en la carpeta %2</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>No hay ningún archivo de vídeo abierto para escribir</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation> (no se pudo eliminar el archivo parcial: %1)</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1; se guarda en %2 en su lugar</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>No se pueden guardar los datos del vídeo parcial en %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>No se puede escribir el vídeo: %1; se conservan %2 en %3</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>No se puede escribir el vídeo: %1; no se conservó nada</translation>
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
        <translation>Tiempo agotado tras %1</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>Más lento que %1/s durante %2</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>Conexión rechazada (%1)</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>No se puede conectar (%1): %2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>El servidor cerró la conexión</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>Host no encontrado (%1)</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>Falló la conexión segura (%1): %2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>El certificado del servidor no es de confianza (%1): %2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>Falló la transferencia (%1): %2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>Ninguna respuesta HTTP de %1</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>Dirección no admitida: %1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>Demasiadas redirecciones (más de %1)</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>Se rechazó una redirección insegura a %1</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>Se rechazó una redirección a una dirección no admitida: %1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 sin un Location que seguir</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>El servidor envió un Content-Length no válido</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>El servidor envió un Content-Length no válido: %1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>El servidor cerró la conexión antes de que llegara todo el vídeo (%1 de %n byte)</numerusform>
            <numerusform>El servidor cerró la conexión antes de que llegara todo el vídeo (%1 de %n bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>El servidor cerró la conexión antes de que llegara todo el vídeo (%n byte, el final nunca llegó)</numerusform>
            <numerusform>El servidor cerró la conexión antes de que llegara todo el vídeo (%n bytes, el final nunca llegó)</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>El servidor envió un cuerpo fragmentado (chunked) mal formado</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>El servidor envió demasiadas cabeceras</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>El servidor envió una línea de cabecera demasiado larga</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>El servidor envió una respuesta mal formada: %1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>El servidor restableció la conexión</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>La conexión se cortó: %1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>El servidor envió el vídeo en una codificación que no se pidió: %1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>El servidor envió una parte del vídeo que no se pidió</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>El servidor envió otra parte del vídeo distinta de la pedida</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>El servicio envió una respuesta vacía</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>La biblioteca de red no pudo iniciar la petición</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>La biblioteca de red no pudo iniciar la petición: %1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>Proxy inalcanzable (%1): %2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>Host del proxy no encontrado (%1)</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>Falló el proxy (%1): %2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>El proxy cerró la conexión (%1)</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>El proxy rechazó la conexión con HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>No es una dirección de proxy</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>Esquema de proxy no admitido &apos;%1&apos; (http, https, socks5 o socks5h)</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>El servicio envió una página web en lugar del vídeo</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 no puede contener saltos de línea, NUL ni otros caracteres de control</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header necesita una línea de cabecera, como &apos;X-Name: valor&apos;, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header no puede fijar %1, que el programa envía por sí mismo</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Conexión restablecida por el otro extremo</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de la conexión</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>La red no es accesible</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>No hay ruta al host</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>ha caducado</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>aún no es válido</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>no coincide con el nombre del host</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>está autofirmado</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>lo emitió una autoridad desconocida</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>ha sido revocado</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>El servidor no envió la longitud y cerró la conexión; puede que el vídeo esté cortado</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>Windows toma los certificados de confianza de un archivo (--cacert) o de su propio almacén, no de una carpeta</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>El servidor envió el vídeo entero en respuesta a una petición de una parte</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>Falló una conexión adicional (%1); se sigue con %n conexión</numerusform>
            <numerusform>Falló una conexión adicional (%1); se sigue con %n conexiones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Analysing URL...</source>
        <translation>Analizando la URL...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The program is downloading videos, Exit now?</source>
        <translation>El programa está descargando vídeos. ¿Salir ahora?</translation>
    </message>
    <message>
        <source>Download the Video Now!</source>
        <translation>¡Descargar el vídeo ahora!</translation>
    </message>
    <message>
        <source>Download the video from URL</source>
        <translation>Descargar el vídeo de la URL</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Video address</source>
        <translation>Dirección del vídeo</translation>
    </message>
    <message>
        <source>The video was saved as %1</source>
        <translation>El vídeo se guardó como %1</translation>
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
        <translation>La ventana abierta conserva las opciones con que se inició; ciérrela para iniciar con estas</translation>
    </message>
    <message>
        <source>The open window does not answer; opening another</source>
        <translation>La ventana abierta no responde; se abre otra</translation>
    </message>
    <message>
        <source>Video saved</source>
        <translation>Vídeo guardado</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falló la descarga</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
</TS>
