<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>用法：vantrel [选项...] [视频地址...]

给出地址（作为参数或在批处理文件中）时，依次在无窗口模式下载每个地址，并在 stdout 上输出每个
已保存视频的路径。完整的视频地址按其自身的协议、主机和端口请求，除非给出了 --service 或
VANTREL_SERVICE；单独的 id 则向服务请求。不给地址时，以相同选项启动窗口程序 vantrel-gui
（从本程序所在文件夹，否则从 PATH），若已有窗口打开则改为将其置于最前（参见 vantrel-gui --help）。

</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>未知选项 %1（参见 --help）</translation>
    </message>
    <message>
        <source>Unknown option %1; a long option takes two dashes, as in %2 (see --help)</source>
        <translation>未知选项 %1；长选项需要两个短横线，如 %2（参见 --help）</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--timeout needs seconds above 0, as in 60 or 1.5, not &apos;%1&apos;</source>
        <translation>--timeout 需要大于 0 的秒数，如 60 或 1.5，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate needs bytes a second, as in 500K or 1.5M, or 0, not &apos;%1&apos;</source>
        <translation>--min-rate 需要每秒字节数，如 500K 或 1.5M，或 0，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate cannot be above --limit-rate: no download could keep it up</source>
        <translation>--min-rate 不能高于 --limit-rate：没有下载能保持这个速度</translation>
    </message>
    <message>
        <source>--tries needs a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--tries 需要不小于 1 的整数，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--limit-rate needs bytes a second, as in 500K, 1.5M or 2G, not &apos;%1&apos;</source>
        <translation>--limit-rate 需要每秒字节数，如 500K、1.5M 或 2G，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value (see --help)</source>
        <translation>%1 不接受值（参见 --help）</translation>
    </message>
    <message>
        <source>--output &quot;%1&quot; gives every video the same name: with several addresses or a batch file, put %(id)s, %(date)s or %(timestamp)s in it</source>
        <translation>--output &quot;%1&quot; 会让所有视频同名：有多个地址或批处理文件时，请在其中加入 %(id)s、%(date)s 或 %(timestamp)s</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>No display to open the window on; give a watch address to download without one (see --help)</source>
        <translation>没有可打开窗口的显示器；请给出视频地址以在无窗口模式下载（参见 --help）</translation>
    </message>
    <message>
        <source>The window takes one watch address; vantrel downloads several without one (see vantrel --help)</source>
        <translation>窗口只接受一个视频地址；vantrel 可在无窗口模式下载多个（参见 vantrel --help）</translation>
    </message>
    <message>
        <source>No display to open the window on; vantrel downloads without one (see vantrel --help)</source>
        <translation>没有可打开窗口的显示器；vantrel 可在无窗口模式下载（参见 vantrel --help）</translation>
    </message>
    <message>
        <source>The window program %1 is not installed (neither beside vantrel nor on the PATH); give a watch address to download without a window (see --help)</source>
        <translation>窗口程序 %1 未安装（既不在 vantrel 旁边，也不在 PATH 中）；请给出视频地址以在无窗口模式下载（参见 --help）</translation>
    </message>
    <message>
        <source>Cannot start the window program %1: %2</source>
        <translation>无法启动窗口程序 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the batch file %1: %2</source>
        <translation>无法读取批处理文件 %1：%2</translation>
    </message>
    <message>
        <source>Standard input is closed</source>
        <translation>标准输入已关闭</translation>
    </message>
    <message>
        <source>the line is longer than %1, more than any address</source>
        <translation>该行超过 %1，比任何地址都长</translation>
    </message>
    <message>
        <source>Cannot open the download archive %1: %2</source>
        <translation>无法打开下载存档 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the download archive %1: %2</source>
        <translation>无法读取下载存档 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write to the download archive %1: %2</source>
        <translation>无法写入下载存档 %1：%2</translation>
    </message>
    <message>
        <source>Cannot %1 the download archive %2: %3</source>
        <translation>无法对下载存档 %2 执行“%1”：%3</translation>
    </message>
    <message>
        <source>the output template is empty</source>
        <translation>输出模板为空</translation>
    </message>
    <message>
        <source>has a &quot;%&quot; that starts no field (write %% for a &quot;%&quot;)</source>
        <translation>含有一个不开始任何字段的 &quot;%&quot;（写 %% 表示 &quot;%&quot;）</translation>
    </message>
    <message>
        <source>has an unknown field %(%1)s (known: %(id)s, %(timestamp)s, %(date)s, %(ext)s, and %% for a &quot;%&quot;)</source>
        <translation>含有未知字段 %(%1)s（已知：%(id)s、%(timestamp)s、%(date)s、%(ext)s，以及表示 &quot;%&quot; 的 %%）</translation>
    </message>
    <message>
        <source>names a folder, not a file</source>
        <translation>指向文件夹而不是文件</translation>
    </message>
    <message>
        <source>the output template &quot;%1&quot; %2</source>
        <translation>输出模板 &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>--output: %1 (see --help)</source>
        <translation>--output：%1（参见 --help）</translation>
    </message>
    <message>
        <source>--output takes a file name template, not the watch address &apos;%1&apos;; the folder is given with --output-dir</source>
        <translation>--output 接受文件名模板，而不是视频地址 &apos;%1&apos;；文件夹用 --output-dir 指定</translation>
    </message>
    <message>
        <source>--output names the files of downloads: give the watch addresses to download too</source>
        <translation>--output 用于命名下载的文件：请同时给出要下载的视频地址</translation>
    </message>
    <message>
        <source>--output - writes one video to standard output: give exactly one watch address, not %1</source>
        <translation>--output - 将一个视频写入标准输出：请只给出一个视频地址，而不是 %1 个</translation>
    </message>
    <message>
        <source>--output - writes the video to standard output and saves no file: %1 cannot go with it</source>
        <translation>--output - 将视频写入标准输出且不保存文件：%1 不能与之同用</translation>
    </message>
    <message>
        <source>asking %1, the service %2 names, rather than the address&apos;s own %3</source>
        <translation>正在询问 %2 指定的服务 %1，而不是地址自身的 %3</translation>
    </message>
    <message>
        <source>Already in the download archive</source>
        <translation>已在下载存档中</translation>
    </message>
    <message>
        <source>already saved as %1; --force-overwrites downloads it again</source>
        <translation>已保存为 %1；--force-overwrites 会重新下载</translation>
    </message>
    <message>
        <source>Cannot write the video to standard output: %1</source>
        <translation>无法将视频写入标准输出：%1</translation>
    </message>
    <message>
        <source>%1; --no-continue replaces it</source>
        <translation>%1；--no-continue 会替换它</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1，速度 %2</translation>
    </message>
    <message>
        <source>%1% of %2 at %3</source>
        <translation>%2 的 %1%，速度 %3</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4</source>
        <translation>%2 的 %1%（%3），速度 %4</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4, %5 left</source>
        <translation>%2 的 %1%（%3），速度 %4，剩余 %5</translation>
    </message>
    <message>
        <source>%1 (through the proxy %2)</source>
        <translation>%1（通过代理 %2）</translation>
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
        <translation>因暂时性原因失败的下载（连接被拒绝或重置、无进展超时、HTTP 408、429、500、502、503 或 504 响应）
会重试，直到达到 --tries 次尝试，间隔依次为 %1、%2、%3 秒等，每次加倍，最长 %4 分钟（或按响应的
Retry-After 要求，最多 %4 分钟），每次从令牌重新开始，并只请求视频的剩余部分（范围请求）。其他
HTTP 4xx 和 5xx 响应不会重试。每个失败都以 &quot;vantrel: 地址: 原因&quot; 的形式报告在 stderr 上；不属于
失败的情况，例如跳过的视频，以 &quot;vantrel: 提示：...&quot; 的形式报告。

文件已存在的视频不会重新下载（除非其名称来自时钟，即 %(timestamp)s 或 %(date)s：此时会在扩展名
前加上 &quot;-2&quot;、&quot;-3&quot;）。失败或中断的下载会以 NAME.part 保留在 NAME 旁边，下次运行时继续。以 - 开头
的 id 须写在 -- 之后。使用 -o - 时，第一个字节之后的失败不会重试，且 --json 写入 stderr。

代理来自 http_proxy、https_proxy（或 HTTPS_PROXY）、all_proxy（或 ALL_PROXY）和 no_proxy（或
NO_PROXY），读取方式与 curl 相同：大写的 HTTP_PROXY 会被忽略，回环地址也会经过代理，除非
no_proxy 列出了它们。

退出状态：0 所有视频均已保存（或已在下载存档中，或其文件已存在），1 有下载失败或无法写入 stdout，
2 用法错误或没有可启动的窗口程序。被 SIGINT（Ctrl-C）、SIGTERM 或 SIGHUP 中断时，程序会先清理，
然后以同一信号结束，shell 会显示为 130、143 或 129。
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
        <translation>用法：vantrel-gui [--service URL] [--proxy URL] [--cacert FILE] [--capath DIR]
                  [-N N] [--new-window] [视频地址]
  或：vantrel-gui --show-download-folder

打开 Vantrel 的窗口：将视频地址粘贴进去，或把链接拖放到窗口上，然后按 Download。在此给出的
地址会代替示例出现在输入框中。窗口已打开时，再次启动程序会把地址交给该窗口并将其置于最前；
该窗口保留自己的选项。要在无窗口模式下载（从终端或脚本），请把地址交给 vantrel。

</translation>
    </message>
    <message>
        <source>The other options of vantrel are accepted and do nothing here, so that vantrel can hand
its command line on. Proxies also come from http_proxy, https_proxy, all_proxy and
no_proxy, as vantrel reads them, and trusted certificate authorities from CURL_CA_BUNDLE,
SSL_CERT_FILE and SSL_CERT_DIR.
</source>
        <translation>vantrel 的其他选项在此会被接受但不起作用，以便 vantrel 可以转交其命令行。代理同样来自
http_proxy、https_proxy、all_proxy 和 no_proxy（与 vantrel 的读取方式相同），受信任的证书颁发
机构来自 CURL_CA_BUNDLE、SSL_CERT_FILE 和 SSL_CERT_DIR。
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>%1 需要 1 到 %2 之间的整数，而不是 &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the video service&apos;s web address (http or https; HOST:PORT alone is
http://); default: $VANTREL_SERVICE, else http://www.youtube.com</source>
        <translation>视频服务的网址（http 或 https；只写 HOST:PORT 即为 http://）；
默认：$VANTREL_SERVICE，否则为 http://www.youtube.com</translation>
    </message>
    <message>
        <source>send every request through this proxy (http://, https://, socks5://
or socks5h://; HOST:PORT alone is http://; port 1080 when none is
given, 443 for https://), whatever no_proxy says</source>
        <translation>通过此代理发送每个请求（http://、https://、socks5:// 或 socks5h://；
只写 HOST:PORT 即为 http://；未指定端口时为 1080，https:// 为 443），
不受 no_proxy 影响</translation>
    </message>
    <message>
        <source>trust the certificate authorities in FILE (PEM) for https, in place
of the system&apos;s bundle; default: $CURL_CA_BUNDLE, else
$SSL_CERT_FILE</source>
        <translation>对 https 信任 FILE（PEM）中的证书颁发机构，取代系统的证书包；
默认：$CURL_CA_BUNDLE，否则 $SSL_CERT_FILE</translation>
    </message>
    <message>
        <source>trust those in DIR (files named by hash, as openssl rehash makes
them), in place of the system&apos;s folder; default: $SSL_CERT_DIR
unless CURL_CA_BUNDLE is set; not on Windows. Either option leaves
all three variables unread</source>
        <translation>信任 DIR 中的证书颁发机构（按哈希命名的文件，如 openssl rehash
所生成），取代系统的文件夹；默认：$SSL_CERT_DIR，除非设置了
CURL_CA_BUNDLE；Windows 上不可用。使用任一选项时三个变量都不会被读取</translation>
    </message>
    <message>
        <source>the folder videos are saved in; default: the current folder</source>
        <translation>保存视频的文件夹；默认：当前文件夹</translation>
    </message>
    <message>
        <source>the name of each video&apos;s file under that folder; default:
%(id)s.%(ext)s; fields: %(id)s, %(ext)s, %(date)s
(YYYY-MM-DD_HH-MM-SS), %(timestamp)s (the window&apos;s names,
month_day_hour_minute_second), and %% for a %; a / makes sub-folders;
an absolute path or .. is taken as written; with several addresses
or a batch file, it must hold %(id)s, %(date)s or %(timestamp)s;
- writes the one video given to standard output instead</source>
        <translation>每个视频在该文件夹下的文件名；默认：%(id)s.%(ext)s；字段：%(id)s、
%(ext)s、%(date)s（YYYY-MM-DD_HH-MM-SS）、%(timestamp)s（窗口使用的
名称，月_日_时_分_秒），以及表示 % 的 %%；/ 会创建子文件夹；绝对路径
或 .. 按原样使用；有多个地址或批处理文件时必须包含 %(id)s、%(date)s
或 %(timestamp)s；- 表示把给出的唯一视频写入标准输出</translation>
    </message>
    <message>
        <source>download a video whose file is there already, and replace that file
once the new one is whole</source>
        <translation>下载文件已存在的视频，并在新文件完整后替换原文件</translation>
    </message>
    <message>
        <source>read watch addresses from FILE, one a line, before those given as
arguments; blank lines and lines starting with # are skipped; - reads
standard input; may be given more than once; read as the downloads
go, so an endless one starts at once</source>
        <translation>在作为参数给出的地址之前，从 FILE 读取视频地址，每行一个；跳过空行和
以 # 开头的行；- 表示读取标准输入；可多次给出；随下载进度读取，因此
无尽的输入会立即开始</translation>
    </message>
    <message>
        <source>skip a video whose id is listed in FILE, and add the id of every
video saved; FILE is created when missing</source>
        <translation>跳过 id 已列在 FILE 中的视频，并添加每个已保存视频的 id；FILE 不存在
时会被创建</translation>
    </message>
    <message>
        <source>the highest download rate in bytes a second; K, M and G multiply by
1024, 1024^2 and 1024^3; decimals allowed, as in 1.5M; 0: no limit</source>
        <translation>最高下载速度，单位为字节每秒；K、M 和 G 分别乘以 1024、1024^2 和
1024^3；允许小数，如 1.5M；0：不限速</translation>
    </message>
    <message>
        <source>fetch each video on up to N connections at once (1 to %1), where
the server answers ranges and names the video&apos;s version; the
others stop at the first sign that it refuses them; --limit-rate
holds for all together; default: $VANTREL_CONNECTIONS, else 1</source>
        <translation>每个视频最多同时用 N 个连接下载（1 到 %1），前提是服务器响应范围
请求并给出视频的版本；一旦有迹象表明服务器拒绝，其余连接即停止；
--limit-rate 对所有连接合计生效；默认：$VANTREL_CONNECTIONS，否则为 1</translation>
    </message>
    <message>
        <source>the lowest rate a connection may keep up for --timeout seconds, as
--limit-rate takes it, or 0 for none; default: %1, or half of a
lower --limit-rate</source>
        <translation>连接在 --timeout 秒内必须保持的最低速度，写法同 --limit-rate，0 表示
不设；默认：%1，或更低的 --limit-rate 的一半</translation>
    </message>
    <message>
        <source>how long a step may go without progress before it fails: the head
of each answer must arrive within it, and no byte of the body or
less than --min-rate for that long fails; decimals allowed;
default: %1</source>
        <translation>一个步骤无进展多久后算作失败：每个响应的头部须在此时间内到达，且在此
时间内收不到正文的任何字节或低于 --min-rate 即失败；允许小数；
默认：%1</translation>
    </message>
    <message>
        <source>attempts of one address for passing failures, at least 1; default: %1</source>
        <translation>一个地址在遇到暂时性故障时的尝试次数，至少 1；默认：%1</translation>
    </message>
    <message>
        <source>the User-Agent of every request; default: Vantrel/%1</source>
        <translation>每个请求的 User-Agent；默认：Vantrel/%1</translation>
    </message>
    <message>
        <source>add the header LINE (&apos;Name: value&apos;) to the requests sent to the
service&apos;s host, not to another host a redirection names; may be
given more than once; Range, If-Range, Accept-Encoding and Host
are the program&apos;s own</source>
        <translation>向发往服务主机的请求添加标头 LINE（&apos;Name: value&apos;），不发往重定向所指的
其他主机；可多次给出；Range、If-Range、Accept-Encoding 和 Host 由程序
自己设置</translation>
    </message>
    <message>
        <source>no progress and no notes on stderr; failures are still told</source>
        <translation>stderr 上不显示进度和提示；失败仍会报告</translation>
    </message>
    <message>
        <source>progress as a plain line at every update, at most one a second, on a
terminal too (without it, where stderr is no terminal: one every 10 s)</source>
        <translation>每次更新都以普通行显示进度，每秒最多一行，在终端上也是如此（不加此
选项时，若 stderr 不是终端：每 10 秒一行）</translation>
    </message>
    <message>
        <source>no progress on stderr; notes and failures are still told</source>
        <translation>stderr 上不显示进度；提示和失败仍会报告</translation>
    </message>
    <message>
        <source>stop after the first address that fails (exit status 1)</source>
        <translation>在第一个失败的地址之后停止（退出状态 1）</translation>
    </message>
    <message>
        <source>start over instead of continuing a kept NAME.part, and keep none</source>
        <translation>重新开始，而不是继续已保留的 NAME.part，并且不保留任何部分文件</translation>
    </message>
    <message>
        <source>accepted for scripts: continuing is the default</source>
        <translation>为脚本而接受：默认即为继续</translation>
    </message>
    <message>
        <source>each request and redirection on stderr: method, address, status,
and the header lines of --user-agent and --add-header sent with it;
and the service asked where it is not the one an address names</source>
        <translation>在 stderr 上显示每个请求和重定向：方法、地址、状态，以及随之发送的
--user-agent 和 --add-header 标头行；若询问的服务不是地址所指的服务，
也会说明</translation>
    </message>
    <message>
        <source>one JSON object a line on stdout for every address, instead of
the saved file&apos;s path: address, id, status (saved, skipped, failed
or interrupted), http_status, path (of the file there already for
a video skipped by its name), bytes, seconds, error</source>
        <translation>对每个地址在 stdout 上输出一行 JSON 对象，代替已保存文件的路径：
address、id、status（saved、skipped、failed 或 interrupted）、
http_status、path（因名称而跳过的视频已有文件的路径）、bytes、seconds、
error</translation>
    </message>
    <message>
        <source>open a window of its own, even while one is open, which later
starts do not join</source>
        <translation>即使已有窗口打开，也打开一个独立窗口，之后的启动不会加入它</translation>
    </message>
    <message>
        <source>print the folder the window saves in, creating it as a save does
(the &quot;download&quot; folder beside the program, else
~/Downloads/Vantrel), and exit without opening the window</source>
        <translation>输出窗口保存视频的文件夹，并像保存时一样创建它（程序旁的 &quot;download&quot;
文件夹，否则为 ~/Downloads/Vantrel），然后不打开窗口直接退出</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>本说明</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>程序版本</translation>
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
        <translation>请输入 YouTube 视频的网址</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>网址必须以 HTTP 开头</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>无法从此网址获取视频文件</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>无法从此网址获取视频文件（%1）</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>无法下载视频文件：%1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>只接受 http 和 https</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>未指明有效的主机</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>不能包含用户信息、查询或片段</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>不支持的服务地址 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>不是视频地址（应为 %1 或一个 id）</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>此地址中的视频 id 含有空格或控制字符，而 id 不会包含这些字符</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>；--force-overwrites 会替换它</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>已在 %2 中保留 %1；再次运行即可继续</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1；不再重试，因为已有 %2 写入标准输出</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1；重新开始</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>%1 没有可继续下载的信息，保持原样</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1：从 %2% 处继续（%4 中已保留 %3）</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1；%2 秒后重试</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>无法创建文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>无法锁定文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>无法使用文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>无法使用文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>无法写入文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>无法在 %1 中创建临时文件：%2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>无法将视频写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>无法从 %1 读回视频：%2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>在 %n 字节中的第 %1 字节处结束</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>无法将视频保存为 %1：%2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>无法对文件 %2 执行“%1”：%3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>无法对文件夹 %2 执行“%1”：%3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>它是空文件</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>它还有另一个名称（硬链接）</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>没有空闲的文件描述符</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>另一个进程正在下载该视频</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>它不断被替换</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>系统错误 %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>文件夹 %1 会位于系统程序之中，因此不会创建</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>文件夹 %2 中没有可用于 %1 的名称</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>没有打开用于写入的视频文件</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation>（无法删除不完整的文件：%1）</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1；改为保存到 %2</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>无法在 %1 中保存不完整视频的信息：%2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>无法写入视频：%1；已在 %3 中保留 %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>无法写入视频：%1；未保留任何内容</translation>
    </message>
</context>
<context>
    <name>NetworkCauses</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Timed out after %1</source>
        <translation>%1 后超时</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>连续 %2 低于 %1/s</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>连接被拒绝（%1）</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>无法连接（%1）：%2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>服务器关闭了连接</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>找不到主机（%1）</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>安全连接失败（%1）：%2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>服务器的证书不受信任（%1）：%2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>传输失败（%1）：%2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>%1 没有 HTTP 响应</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>不支持的地址：%1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>重定向过多（超过 %1 次）</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>已拒绝不安全的重定向：%1</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>已拒绝重定向到不支持的地址：%1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 没有可跟随的 Location</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>服务器发送了无效的 Content-Length</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>服务器发送了无效的 Content-Length：%1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>服务器在整个视频到达之前关闭了连接（%1 / %n 字节）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>服务器在整个视频到达之前关闭了连接（%n 字节，结尾始终未到）</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>服务器发送了格式错误的分块（chunked）正文</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>服务器发送了过多的标头</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>服务器发送的标头行过长</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>服务器发送了格式错误的响应：%1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>服务器重置了连接</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>连接中断：%1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>服务器以未请求的编码发送了视频：%1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>服务器发送了未请求的视频片段</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>服务器发送的视频片段与请求的不同</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>服务返回了空响应</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>网络库无法发起请求</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>网络库无法发起请求：%1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>无法访问代理（%1）：%2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>找不到代理主机（%1）</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>代理失败（%1）：%2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>代理关闭了连接（%1）</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>代理以 HTTP %1 拒绝了连接（%2）</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>不是代理地址</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>不支持的代理协议 &apos;%1&apos;（http、https、socks5 或 socks5h）</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>服务发送的是网页而不是视频</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 不能包含换行符、NUL 或其他控制字符</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header 需要一行标头，如 &apos;X-Name: value&apos;，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header 不能设置 %1，该标头由程序自己发送</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>连接被对方重置</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>没有到主机的路由</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>它已过期</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>它尚未生效</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>它与主机名不匹配</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>它是自签名证书</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>它由未知的颁发机构签发</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>它已被吊销</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>服务器未发送长度就结束了连接；视频可能不完整</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>Windows 从文件（--cacert）或自身的证书存储获取受信任证书，而不是从文件夹</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>服务器在回应部分请求时发送了整个视频</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>又一个连接失败（%1）；继续使用 %n 个连接</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Analysing URL...</source>
        <translation>正在分析网址...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The program is downloading videos, Exit now?</source>
        <translation>程序正在下载视频，现在退出吗？</translation>
    </message>
    <message>
        <source>Download the Video Now!</source>
        <translation>立即下载视频！</translation>
    </message>
    <message>
        <source>Download the video from URL</source>
        <translation>从网址下载视频</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Video address</source>
        <translation>视频地址</translation>
    </message>
    <message>
        <source>The video was saved as %1</source>
        <translation>视频已保存为 %1</translation>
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
        <translation>已打开的窗口保留其启动时的选项；关闭它才能以这些选项启动</translation>
    </message>
    <message>
        <source>The open window does not answer; opening another</source>
        <translation>已打开的窗口没有响应；正在打开另一个</translation>
    </message>
    <message>
        <source>Video saved</source>
        <translation>视频已保存</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
</TS>
