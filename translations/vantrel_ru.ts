<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Использование: vantrel [ПАРАМЕТР...] [АДРЕС_ВИДЕО...]

С адресами, заданными аргументами или в пакетных файлах, скачивает их по очереди без окна и
выводит в stdout путь каждого сохранённого видео. Полный адрес видео запрашивается по его
собственной схеме, хосту и порту, если не задан --service или VANTREL_SERVICE; голый id — у сервиса.
Без адреса запускает оконную программу vantrel-gui (из папки этой программы, иначе из PATH) с теми
же параметрами; уже открытое окно при этом выходит на передний план (см. vantrel-gui --help).

</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>примечание: %1</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Неизвестный параметр %1 (см. --help)</translation>
    </message>
    <message>
        <source>Unknown option %1; a long option takes two dashes, as in %2 (see --help)</source>
        <translation>Неизвестный параметр %1; длинный параметр пишется с двумя дефисами, как %2 (см. --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>--timeout needs seconds above 0, as in 60 or 1.5, not &apos;%1&apos;</source>
        <translation>--timeout требует число секунд больше 0, например 60 или 1.5, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate needs bytes a second, as in 500K or 1.5M, or 0, not &apos;%1&apos;</source>
        <translation>--min-rate требует байты в секунду, например 500K или 1.5M, или 0, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate cannot be above --limit-rate: no download could keep it up</source>
        <translation>--min-rate не может быть выше --limit-rate: ни одна загрузка не смогла бы её выдержать</translation>
    </message>
    <message>
        <source>--tries needs a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--tries требует целое число от 1, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--limit-rate needs bytes a second, as in 500K, 1.5M or 2G, not &apos;%1&apos;</source>
        <translation>--limit-rate требует байты в секунду, например 500K, 1.5M или 2G, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value (see --help)</source>
        <translation>%1 не принимает значения (см. --help)</translation>
    </message>
    <message>
        <source>--output &quot;%1&quot; gives every video the same name: with several addresses or a batch file, put %(id)s, %(date)s or %(timestamp)s in it</source>
        <translation>--output &quot;%1&quot; даёт всем видео одно имя: при нескольких адресах или пакетном файле добавьте %(id)s, %(date)s или %(timestamp)s</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Не удаётся писать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>No display to open the window on; give a watch address to download without one (see --help)</source>
        <translation>Нет дисплея, чтобы открыть окно; укажите адрес видео, чтобы скачать без окна (см. --help)</translation>
    </message>
    <message>
        <source>The window takes one watch address; vantrel downloads several without one (see vantrel --help)</source>
        <translation>Окно принимает один адрес видео; vantrel скачивает несколько без окна (см. vantrel --help)</translation>
    </message>
    <message>
        <source>No display to open the window on; vantrel downloads without one (see vantrel --help)</source>
        <translation>Нет дисплея, чтобы открыть окно; vantrel скачивает без окна (см. vantrel --help)</translation>
    </message>
    <message>
        <source>The window program %1 is not installed (neither beside vantrel nor on the PATH); give a watch address to download without a window (see --help)</source>
        <translation>Оконная программа %1 не установлена (ни рядом с vantrel, ни в PATH); укажите адрес видео, чтобы скачать без окна (см. --help)</translation>
    </message>
    <message>
        <source>Cannot start the window program %1: %2</source>
        <translation>Не удаётся запустить оконную программу %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the batch file %1: %2</source>
        <translation>Не удаётся прочитать пакетный файл %1: %2</translation>
    </message>
    <message>
        <source>Standard input is closed</source>
        <translation>Стандартный ввод закрыт</translation>
    </message>
    <message>
        <source>the line is longer than %1, more than any address</source>
        <translation>строка длиннее %1, больше любого адреса</translation>
    </message>
    <message>
        <source>Cannot open the download archive %1: %2</source>
        <translation>Не удаётся открыть архив загрузок %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the download archive %1: %2</source>
        <translation>Не удаётся прочитать архив загрузок %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the download archive %1: %2</source>
        <translation>Не удаётся записать в архив загрузок %1: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the download archive %2: %3</source>
        <translation>Не удаётся выполнить «%1» с архивом загрузок %2: %3</translation>
    </message>
    <message>
        <source>the output template is empty</source>
        <translation>шаблон вывода пуст</translation>
    </message>
    <message>
        <source>has a &quot;%&quot; that starts no field (write %% for a &quot;%&quot;)</source>
        <translation>содержит &quot;%&quot;, который не начинает поле (для &quot;%&quot; пишите %%)</translation>
    </message>
    <message>
        <source>has an unknown field %(%1)s (known: %(id)s, %(timestamp)s, %(date)s, %(ext)s, and %% for a &quot;%&quot;)</source>
        <translation>содержит неизвестное поле %(%1)s (известные: %(id)s, %(timestamp)s, %(date)s, %(ext)s и %% для &quot;%&quot;)</translation>
    </message>
    <message>
        <source>names a folder, not a file</source>
        <translation>указывает на папку, а не на файл</translation>
    </message>
    <message>
        <source>the output template &quot;%1&quot; %2</source>
        <translation>шаблон вывода &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>--output: %1 (see --help)</source>
        <translation>--output: %1 (см. --help)</translation>
    </message>
    <message>
        <source>--output takes a file name template, not the watch address &apos;%1&apos;; the folder is given with --output-dir</source>
        <translation>--output принимает шаблон имени файла, а не адрес видео &apos;%1&apos;; папка задаётся через --output-dir</translation>
    </message>
    <message>
        <source>--output names the files of downloads: give the watch addresses to download too</source>
        <translation>--output задаёт имена файлов загрузок: укажите и адреса видео для загрузки</translation>
    </message>
    <message>
        <source>--output - writes one video to standard output: give exactly one watch address, not %1</source>
        <translation>--output - пишет одно видео в стандартный вывод: укажите ровно один адрес видео, а не %1</translation>
    </message>
    <message>
        <source>--output - writes the video to standard output and saves no file: %1 cannot go with it</source>
        <translation>--output - пишет видео в стандартный вывод и не сохраняет файл: %1 с ним несовместим</translation>
    </message>
    <message>
        <source>asking %1, the service %2 names, rather than the address&apos;s own %3</source>
        <translation>запрос к %1, сервису из %2, а не к собственному сервису адреса %3</translation>
    </message>
    <message>
        <source>Already in the download archive</source>
        <translation>Уже в архиве загрузок</translation>
    </message>
    <message>
        <source>already saved as %1; --force-overwrites downloads it again</source>
        <translation>уже сохранено как %1; --force-overwrites скачает заново</translation>
    </message>
    <message>
        <source>Cannot write the video to standard output: %1</source>
        <translation>Не удаётся записать видео в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>%1; --no-continue replaces it</source>
        <translation>%1; --no-continue заменит его</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 со скоростью %2</translation>
    </message>
    <message>
        <source>%1% of %2 at %3</source>
        <translation>%1% из %2 со скоростью %3</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4</source>
        <translation>%1% из %2 (%3) со скоростью %4</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4, %5 left</source>
        <translation>%1% из %2 (%3) со скоростью %4, осталось %5</translation>
    </message>
    <message>
        <source>%1 (through the proxy %2)</source>
        <translation>%1 (через прокси %2)</translation>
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
        <translation>Загрузка, не удавшаяся по временной причине (в соединении отказано или оно сброшено, истекло время
без продвижения, HTTP-ответ 408, 429, 500, 502, 503 или 504), повторяется, пока не будет сделано
--tries попыток, с паузами %1, %2, %3 с и так далее, удваиваясь до %4 мин (или столько, сколько
просит Retry-After ответа, но не больше %4 мин), начиная снова с токена и запрашивая лишь остаток
видео (запрос диапазона). Другие HTTP-ответы 4xx и 5xx не повторяются. Каждый сбой выводится в
stderr как &quot;vantrel: АДРЕС: причина&quot;; то, что не является сбоем, например пропущенное видео, — как
&quot;vantrel: примечание: ...&quot;.

Видео, файл которого уже есть, заново не скачивается (если только его имя не берётся из часов,
%(timestamp)s или %(date)s: тогда перед расширением ставятся &quot;-2&quot;, &quot;-3&quot;). Неудавшаяся или прерванная
загрузка хранится как NAME.part рядом с NAME, и следующий запуск её продолжает. id, начинающийся с
-, задаётся после --. С -o - сбой после первого байта не повторяется, а --json пишет в stderr.

Прокси берутся из http_proxy, https_proxy (или HTTPS_PROXY), all_proxy (или ALL_PROXY) и no_proxy
(или NO_PROXY), как их читает curl: HTTP_PROXY заглавными игнорируется, а адреса обратной петли
тоже идут через прокси, если no_proxy их не называет.

Код выхода: 0 все видео сохранены (или уже в архиве загрузок, или их файл уже есть), 1 какая-то
загрузка не удалась или не удалось писать в stdout, 2 ошибка использования или нет оконной программы
для запуска. При прерывании сигналом SIGINT (Ctrl-C), SIGTERM или SIGHUP программа прибирает за
собой и завершается тем же сигналом, который оболочка показывает как 130, 143 или 129.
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
        <translation>Использование: vantrel-gui [--service URL] [--proxy URL] [--cacert FILE] [--capath DIR]
                           [-N N] [--new-window] [АДРЕС_ВИДЕО]
          или: vantrel-gui --show-download-folder

Открывает окно Vantrel: вставьте в него адрес видео или перетащите на него ссылку и нажмите
Download. Заданный здесь адрес встаёт в поле вместо примера. Пока окно открыто, повторный запуск
программы передаёт адрес этому окну и выводит его на передний план; окно сохраняет свои параметры.
Чтобы скачивать без окна, из терминала или скрипта, передайте адреса программе vantrel.

</translation>
    </message>
    <message>
        <source>The other options of vantrel are accepted and do nothing here, so that vantrel can hand
its command line on. Proxies also come from http_proxy, https_proxy, all_proxy and
no_proxy, as vantrel reads them, and trusted certificate authorities from CURL_CA_BUNDLE,
SSL_CERT_FILE and SSL_CERT_DIR.
</source>
        <translation>Остальные параметры vantrel принимаются и здесь ничего не делают, чтобы vantrel мог передать свою
командную строку. Прокси берутся также из http_proxy, https_proxy, all_proxy и no_proxy, как их
читает vantrel, а доверенные центры сертификации — из CURL_CA_BUNDLE, SSL_CERT_FILE и SSL_CERT_DIR.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>%1 требует целое число от 1 до %2, а не &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the video service&apos;s web address (http or https; HOST:PORT alone is
http://); default: $VANTREL_SERVICE, else http://www.youtube.com</source>
        <translation>веб-адрес видеосервиса (http или https; HOST:PORT без схемы означает
http://); по умолчанию: $VANTREL_SERVICE, иначе http://www.youtube.com</translation>
    </message>
    <message>
        <source>send every request through this proxy (http://, https://, socks5://
or socks5h://; HOST:PORT alone is http://; port 1080 when none is
given, 443 for https://), whatever no_proxy says</source>
        <translation>отправлять все запросы через этот прокси (http://, https://, socks5://
или socks5h://; HOST:PORT без схемы означает http://; порт 1080, если
не указан, 443 для https://), независимо от no_proxy</translation>
    </message>
    <message>
        <source>trust the certificate authorities in FILE (PEM) for https, in place
of the system&apos;s bundle; default: $CURL_CA_BUNDLE, else
$SSL_CERT_FILE</source>
        <translation>доверять центрам сертификации из FILE (PEM) для https вместо системного
набора; по умолчанию: $CURL_CA_BUNDLE, иначе $SSL_CERT_FILE</translation>
    </message>
    <message>
        <source>trust those in DIR (files named by hash, as openssl rehash makes
them), in place of the system&apos;s folder; default: $SSL_CERT_DIR
unless CURL_CA_BUNDLE is set; not on Windows. Either option leaves
all three variables unread</source>
        <translation>доверять центрам из DIR (файлы с именами по хешу, как их создаёт openssl
rehash) вместо системной папки; по умолчанию: $SSL_CERT_DIR, если не
задана CURL_CA_BUNDLE; не в Windows. С любым из этих параметров все три
переменные не читаются</translation>
    </message>
    <message>
        <source>the folder videos are saved in; default: the current folder</source>
        <translation>папка для сохранения видео; по умолчанию: текущая папка</translation>
    </message>
    <message>
        <source>the name of each video&apos;s file under that folder; default:
%(id)s.%(ext)s; fields: %(id)s, %(ext)s, %(date)s
(YYYY-MM-DD_HH-MM-SS), %(timestamp)s (the window&apos;s names,
month_day_hour_minute_second), and %% for a %; a / makes sub-folders;
an absolute path or .. is taken as written; with several addresses
or a batch file, it must hold %(id)s, %(date)s or %(timestamp)s;
- writes the one video given to standard output instead</source>
        <translation>имя файла каждого видео в этой папке; по умолчанию: %(id)s.%(ext)s;
поля: %(id)s, %(ext)s, %(date)s (ГГГГ-ММ-ДД_ЧЧ-ММ-СС), %(timestamp)s
(имена окна, месяц_день_час_минута_секунда) и %% для %; / создаёт
подпапки; абсолютный путь или .. берётся как написано; при нескольких
адресах или пакетном файле шаблон должен содержать %(id)s, %(date)s или
%(timestamp)s; - пишет единственное заданное видео в стандартный вывод</translation>
    </message>
    <message>
        <source>download a video whose file is there already, and replace that file
once the new one is whole</source>
        <translation>скачать видео, файл которого уже есть, и заменить этот файл, когда новый
будет целым</translation>
    </message>
    <message>
        <source>read watch addresses from FILE, one a line, before those given as
arguments; blank lines and lines starting with # are skipped; - reads
standard input; may be given more than once; read as the downloads
go, so an endless one starts at once</source>
        <translation>читать адреса видео из FILE, по одному в строке, перед заданными
аргументами; пустые строки и строки, начинающиеся с #, пропускаются; -
читает стандартный ввод; можно задать несколько раз; читается по ходу
загрузок, так что бесконечный файл начинается сразу</translation>
    </message>
    <message>
        <source>skip a video whose id is listed in FILE, and add the id of every
video saved; FILE is created when missing</source>
        <translation>пропускать видео, id которого есть в FILE, и добавлять id каждого
сохранённого видео; FILE создаётся, если его нет</translation>
    </message>
    <message>
        <source>the highest download rate in bytes a second; K, M and G multiply by
1024, 1024^2 and 1024^3; decimals allowed, as in 1.5M; 0: no limit</source>
        <translation>наибольшая скорость загрузки в байтах в секунду; K, M и G умножают на
1024, 1024^2 и 1024^3; допускаются дроби, например 1.5M; 0: без предела</translation>
    </message>
    <message>
        <source>fetch each video on up to N connections at once (1 to %1), where
the server answers ranges and names the video&apos;s version; the
others stop at the first sign that it refuses them; --limit-rate
holds for all together; default: $VANTREL_CONNECTIONS, else 1</source>
        <translation>загружать каждое видео не более чем по N соединениям сразу (от 1 до
%1), если сервер отвечает на запросы диапазонов и называет версию
видео; остальные прекращаются при первом признаке отказа;
--limit-rate действует на все вместе; по умолчанию:
$VANTREL_CONNECTIONS, иначе 1</translation>
    </message>
    <message>
        <source>the lowest rate a connection may keep up for --timeout seconds, as
--limit-rate takes it, or 0 for none; default: %1, or half of a
lower --limit-rate</source>
        <translation>наименьшая скорость, которую соединение должно держать --timeout секунд,
в записи --limit-rate, или 0 без предела; по умолчанию: %1 или половина
меньшего --limit-rate</translation>
    </message>
    <message>
        <source>how long a step may go without progress before it fails: the head
of each answer must arrive within it, and no byte of the body or
less than --min-rate for that long fails; decimals allowed;
default: %1</source>
        <translation>сколько шаг может длиться без продвижения, прежде чем считается
неудачным: заголовок каждого ответа должен прийти за это время, а ни
одного байта тела или меньше --min-rate столько времени — неудача;
допускаются дроби; по умолчанию: %1</translation>
    </message>
    <message>
        <source>attempts of one address for passing failures, at least 1; default: %1</source>
        <translation>попыток на один адрес при временных сбоях, не меньше 1; по умолчанию: %1</translation>
    </message>
    <message>
        <source>the User-Agent of every request; default: Vantrel/%1</source>
        <translation>User-Agent каждого запроса; по умолчанию: Vantrel/%1</translation>
    </message>
    <message>
        <source>add the header LINE (&apos;Name: value&apos;) to the requests sent to the
service&apos;s host, not to another host a redirection names; may be
given more than once; Range, If-Range, Accept-Encoding and Host
are the program&apos;s own</source>
        <translation>добавить заголовок LINE (&apos;Имя: значение&apos;) к запросам на хост сервиса, но
не на другой хост, названный перенаправлением; можно задать несколько
раз; Range, If-Range, Accept-Encoding и Host программа задаёт сама</translation>
    </message>
    <message>
        <source>no progress and no notes on stderr; failures are still told</source>
        <translation>без хода загрузки и примечаний в stderr; о сбоях по-прежнему сообщается</translation>
    </message>
    <message>
        <source>progress as a plain line at every update, at most one a second, on a
terminal too (without it, where stderr is no terminal: one every 10 s)</source>
        <translation>ход загрузки простой строкой при каждом обновлении, не чаще раза в
секунду, и в терминале тоже (без параметра, если stderr не терминал:
раз в 10 с)</translation>
    </message>
    <message>
        <source>no progress on stderr; notes and failures are still told</source>
        <translation>без хода загрузки в stderr; примечания и сбои по-прежнему выводятся</translation>
    </message>
    <message>
        <source>stop after the first address that fails (exit status 1)</source>
        <translation>остановиться после первого неудачного адреса (код выхода 1)</translation>
    </message>
    <message>
        <source>start over instead of continuing a kept NAME.part, and keep none</source>
        <translation>начинать заново вместо продолжения сохранённого NAME.part и не хранить его</translation>
    </message>
    <message>
        <source>accepted for scripts: continuing is the default</source>
        <translation>принимается для скриптов: продолжение и так по умолчанию</translation>
    </message>
    <message>
        <source>each request and redirection on stderr: method, address, status,
and the header lines of --user-agent and --add-header sent with it;
and the service asked where it is not the one an address names</source>
        <translation>каждый запрос и перенаправление в stderr: метод, адрес, статус и строки
заголовков --user-agent и --add-header, отправленные с ним; а также
запрошенный сервис, если это не тот, что назван в адресе</translation>
    </message>
    <message>
        <source>one JSON object a line on stdout for every address, instead of
the saved file&apos;s path: address, id, status (saved, skipped, failed
or interrupted), http_status, path (of the file there already for
a video skipped by its name), bytes, seconds, error</source>
        <translation>по одному объекту JSON в строке stdout на каждый адрес вместо пути
сохранённого файла: address, id, status (saved, skipped, failed или
interrupted), http_status, path (уже имеющегося файла для видео,
пропущенного по имени), bytes, seconds, error</translation>
    </message>
    <message>
        <source>open a window of its own, even while one is open, which later
starts do not join</source>
        <translation>открыть отдельное окно, даже если одно уже открыто; последующие
запуски к нему не присоединяются</translation>
    </message>
    <message>
        <source>print the folder the window saves in, creating it as a save does
(the &quot;download&quot; folder beside the program, else
~/Downloads/Vantrel), and exit without opening the window</source>
        <translation>вывести папку, в которую сохраняет окно, создав её, как при сохранении
(папка &quot;download&quot; рядом с программой, иначе ~/Downloads/Vantrel), и
выйти, не открывая окна</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>этот текст</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>версия программы</translation>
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
        <translation>Введите URL видео на YouTube</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>URL должен начинаться с HTTP</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>Не удаётся получить видеофайл по этому URL</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>Не удаётся получить видеофайл по этому URL (%1)</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>Не удалось скачать видеофайл: %1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>допускаются только http и https</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>в нём нет допустимого имени хоста</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>в нём не может быть ни данных пользователя, ни запроса, ни фрагмента</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>Неподдерживаемый адрес сервиса &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>не адрес видео (ожидается %1 или id)</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>id видео в этом адресе содержит пробел или управляющий символ, чего не бывает в id</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>; --force-overwrites заменит его</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>сохранено %1 в %2; запустите снова, чтобы продолжить</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1; повтора не будет: %2 уже ушло в стандартный вывод</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1; начинаем заново</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>в %1 нет сведений о загрузке для продолжения, файл оставлен как есть</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1: продолжение с %2% (%3 сохранено в %4)</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1; повтор через %2 с</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Не удаётся создать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>Не удаётся заблокировать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Не удаётся прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>Не удаётся использовать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>Не удаётся записать в файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>Не удаётся использовать папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Не удаётся записать в папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>Не удаётся создать временный файл в %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>Не удаётся записать видео в %1: %2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>Не удаётся прочитать видео обратно из %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>он закончился после %1 из %n байта</numerusform>
            <numerusform>он закончился после %1 из %n байтов</numerusform>
            <numerusform>он закончился после %1 из %n байтов</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>Не удаётся сохранить видео как %1: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>Не удаётся выполнить «%1» с файлом %2: %3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>Не удаётся выполнить «%1» с папкой %2: %3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>это пустой файл</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>он принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>у него есть и другое имя (жёсткая ссылка)</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>нет свободного файлового дескриптора</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>видео скачивает другой процесс</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>его постоянно заменяют</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>системная ошибка %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>Папка %1 оказалась бы среди системных программ и не создаётся</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>Нет свободного имени для %1 в папке %2</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>Нет видеофайла, открытого для записи</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation> (не удалось удалить неполный файл: %1)</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1; сохраняем вместо этого в %2</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>Не удаётся сохранить сведения о неполном видео в %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>Не удаётся записать видео: %1; сохранено %2 в %3</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>Не удаётся записать видео: %1; ничего не сохранено</translation>
    </message>
</context>
<context>
    <name>NetworkCauses</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Timed out after %1</source>
        <translation>Время ожидания истекло через %1</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>Медленнее %1/с в течение %2</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>В соединении отказано (%1)</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>Не удаётся подключиться (%1): %2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Сервер закрыл соединение</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>Хост не найден (%1)</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>Ошибка защищённого соединения (%1): %2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>Сертификат сервера не является доверенным (%1): %2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>Ошибка передачи (%1): %2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>Нет HTTP-ответа от %1</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>Неподдерживаемый адрес: %1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>Слишком много перенаправлений (больше %1)</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>Отклонено небезопасное перенаправление на %1</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>Отклонено перенаправление на неподдерживаемый адрес: %1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 без заголовка Location для перехода</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>Сервер прислал недопустимый Content-Length</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>Сервер прислал недопустимый Content-Length: %1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%1 из %n байта)</numerusform>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%1 из %n байтов)</numerusform>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%1 из %n байтов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%n байт, конец так и не пришёл)</numerusform>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%n байта, конец так и не пришёл)</numerusform>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%n байтов, конец так и не пришёл)</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>Сервер прислал повреждённое тело в формате chunked</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>Сервер прислал слишком много заголовков</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>Сервер прислал слишком длинную строку заголовка</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>Сервер прислал неверно сформированный ответ: %1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>Сервер сбросил соединение</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>Соединение прервалось: %1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>Сервер прислал видео в незапрошенной кодировке: %1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>Сервер прислал незапрошенную часть видео</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>Сервер прислал не ту часть видео, что была запрошена</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>Сервис прислал пустой ответ</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>Сетевая библиотека не смогла начать запрос</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>Сетевая библиотека не смогла начать запрос: %1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>Прокси недоступен (%1): %2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>Хост прокси не найден (%1)</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>Ошибка прокси (%1): %2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>Прокси закрыл соединение (%1)</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>Прокси отклонил соединение с HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>Это не адрес прокси</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>Неподдерживаемая схема прокси &apos;%1&apos; (http, https, socks5 или socks5h)</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>Сервис прислал веб-страницу вместо видео</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 не может содержать перевод строки, NUL и другие управляющие символы</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header требует строку заголовка, например &apos;X-Name: значение&apos;, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header не может задать %1: программа отправляет его сама</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Соединение сброшено другой стороной</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Нет маршрута до хоста</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>срок его действия истёк</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>он ещё не действителен</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>он не соответствует имени хоста</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>он самоподписанный</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>он выдан неизвестным центром сертификации</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>он отозван</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>Сервер не сообщил длину и закрыл соединение; видео может быть обрезано</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>Windows берёт доверенные сертификаты из файла (--cacert) или из своего хранилища, а не из папки</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>он не существует</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>Сервер прислал всё видео в ответ на запрос его части</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>Ещё одно соединение не удалось (%1); работа продолжается с %n соединением</numerusform>
            <numerusform>Ещё одно соединение не удалось (%1); работа продолжается с %n соединениями</numerusform>
            <numerusform>Ещё одно соединение не удалось (%1); работа продолжается с %n соединениями</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Analysing URL...</source>
        <translation>Анализ URL...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The program is downloading videos, Exit now?</source>
        <translation>Программа загружает видео. Выйти сейчас?</translation>
    </message>
    <message>
        <source>Download the Video Now!</source>
        <translation>Скачать видео сейчас!</translation>
    </message>
    <message>
        <source>Download the video from URL</source>
        <translation>Скачать видео по URL</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Video address</source>
        <translation>Адрес видео</translation>
    </message>
    <message>
        <source>The video was saved as %1</source>
        <translation>Видео сохранено как %1</translation>
    </message>
    <message>
        <source>%1% — %2</source>
        <translation>%1% — %2</translation>
    </message>
    <message>
        <source>%1 %2 — %3</source>
        <translation>%1 %2 — %3</translation>
    </message>
    <message>
        <source>The open window keeps the options it was started with; close it to start with these</source>
        <translation>Открытое окно сохраняет параметры, с которыми было запущено; закройте его, чтобы запустить с этими</translation>
    </message>
    <message>
        <source>The open window does not answer; opening another</source>
        <translation>Открытое окно не отвечает; открываем другое</translation>
    </message>
    <message>
        <source>Video saved</source>
        <translation>Видео сохранено</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
</TS>
