<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Uso: vantrel [OPÇÃO...] [ENDEREÇO_DO_VÍDEO...]

Com endereços, dados como argumentos ou em arquivos de lote, baixa um de cada vez sem janela e
imprime no stdout o caminho de cada vídeo salvo. Um endereço completo é pedido no seu próprio
esquema, host e porta, a menos que --service ou VANTREL_SERVICE seja dado; um id sozinho, no
serviço. Sem endereço, inicia o programa de janela vantrel-gui (da pasta deste programa, senão do
PATH) com as mesmas opções, que em vez disso traz à frente uma janela já aberta (veja
vantrel-gui --help).

</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Opção desconhecida %1 (veja --help)</translation>
    </message>
    <message>
        <source>Unknown option %1; a long option takes two dashes, as in %2 (see --help)</source>
        <translation>Opção desconhecida %1; uma opção longa leva dois hífens, como em %2 (veja --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>--timeout needs seconds above 0, as in 60 or 1.5, not &apos;%1&apos;</source>
        <translation>--timeout precisa de segundos acima de 0, como 60 ou 1.5, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate needs bytes a second, as in 500K or 1.5M, or 0, not &apos;%1&apos;</source>
        <translation>--min-rate precisa de bytes por segundo, como 500K ou 1.5M, ou 0, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate cannot be above --limit-rate: no download could keep it up</source>
        <translation>--min-rate não pode ficar acima de --limit-rate: nenhum download conseguiria mantê-la</translation>
    </message>
    <message>
        <source>--tries needs a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--tries precisa de um número inteiro de 1 ou mais, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--limit-rate needs bytes a second, as in 500K, 1.5M or 2G, not &apos;%1&apos;</source>
        <translation>--limit-rate precisa de bytes por segundo, como 500K, 1.5M ou 2G, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value (see --help)</source>
        <translation>%1 não aceita valor (veja --help)</translation>
    </message>
    <message>
        <source>--output &quot;%1&quot; gives every video the same name: with several addresses or a batch file, put %(id)s, %(date)s or %(timestamp)s in it</source>
        <translation>--output &quot;%1&quot; dá o mesmo nome a todos os vídeos: com vários endereços ou um arquivo de lote, inclua %(id)s, %(date)s ou %(timestamp)s</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>No display to open the window on; give a watch address to download without one (see --help)</source>
        <translation>Nenhuma tela para abrir a janela; informe um endereço de vídeo para baixar sem ela (veja --help)</translation>
    </message>
    <message>
        <source>The window takes one watch address; vantrel downloads several without one (see vantrel --help)</source>
        <translation>A janela aceita um endereço de vídeo; o vantrel baixa vários sem janela (veja vantrel --help)</translation>
    </message>
    <message>
        <source>No display to open the window on; vantrel downloads without one (see vantrel --help)</source>
        <translation>Nenhuma tela para abrir a janela; o vantrel baixa sem ela (veja vantrel --help)</translation>
    </message>
    <message>
        <source>The window program %1 is not installed (neither beside vantrel nor on the PATH); give a watch address to download without a window (see --help)</source>
        <translation>O programa de janela %1 não está instalado (nem ao lado do vantrel nem no PATH); informe um endereço de vídeo para baixar sem janela (veja --help)</translation>
    </message>
    <message>
        <source>Cannot start the window program %1: %2</source>
        <translation>Não é possível iniciar o programa de janela %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the batch file %1: %2</source>
        <translation>Não é possível ler o arquivo de lote %1: %2</translation>
    </message>
    <message>
        <source>Standard input is closed</source>
        <translation>A entrada padrão está fechada</translation>
    </message>
    <message>
        <source>the line is longer than %1, more than any address</source>
        <translation>a linha passa de %1, mais que qualquer endereço</translation>
    </message>
    <message>
        <source>Cannot open the download archive %1: %2</source>
        <translation>Não é possível abrir o arquivo de downloads %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the download archive %1: %2</source>
        <translation>Não é possível ler o arquivo de downloads %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the download archive %1: %2</source>
        <translation>Não é possível escrever no arquivo de downloads %1: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the download archive %2: %3</source>
        <translation>Não é possível %1 o arquivo de downloads %2: %3</translation>
    </message>
    <message>
        <source>the output template is empty</source>
        <translation>o modelo de saída está vazio</translation>
    </message>
    <message>
        <source>has a &quot;%&quot; that starts no field (write %% for a &quot;%&quot;)</source>
        <translation>tem um &quot;%&quot; que não inicia nenhum campo (escreva %% para um &quot;%&quot;)</translation>
    </message>
    <message>
        <source>has an unknown field %(%1)s (known: %(id)s, %(timestamp)s, %(date)s, %(ext)s, and %% for a &quot;%&quot;)</source>
        <translation>tem um campo desconhecido %(%1)s (conhecidos: %(id)s, %(timestamp)s, %(date)s, %(ext)s, e %% para um &quot;%&quot;)</translation>
    </message>
    <message>
        <source>names a folder, not a file</source>
        <translation>nomeia uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>the output template &quot;%1&quot; %2</source>
        <translation>o modelo de saída &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>--output: %1 (see --help)</source>
        <translation>--output: %1 (veja --help)</translation>
    </message>
    <message>
        <source>--output takes a file name template, not the watch address &apos;%1&apos;; the folder is given with --output-dir</source>
        <translation>--output aceita um modelo de nome de arquivo, não o endereço de vídeo &apos;%1&apos;; a pasta é dada com --output-dir</translation>
    </message>
    <message>
        <source>--output names the files of downloads: give the watch addresses to download too</source>
        <translation>--output nomeia os arquivos dos downloads: informe também os endereços de vídeo a baixar</translation>
    </message>
    <message>
        <source>--output - writes one video to standard output: give exactly one watch address, not %1</source>
        <translation>--output - escreve um vídeo na saída padrão: informe exatamente um endereço de vídeo, não %1</translation>
    </message>
    <message>
        <source>--output - writes the video to standard output and saves no file: %1 cannot go with it</source>
        <translation>--output - escreve o vídeo na saída padrão e não salva arquivo: %1 não pode ser usado junto</translation>
    </message>
    <message>
        <source>asking %1, the service %2 names, rather than the address&apos;s own %3</source>
        <translation>consultando %1, o serviço que %2 indica, em vez do próprio do endereço %3</translation>
    </message>
    <message>
        <source>Already in the download archive</source>
        <translation>Já está no arquivo de downloads</translation>
    </message>
    <message>
        <source>already saved as %1; --force-overwrites downloads it again</source>
        <translation>já salvo como %1; --force-overwrites baixa de novo</translation>
    </message>
    <message>
        <source>Cannot write the video to standard output: %1</source>
        <translation>Não é possível escrever o vídeo na saída padrão: %1</translation>
    </message>
    <message>
        <source>%1; --no-continue replaces it</source>
        <translation>%1; --no-continue o substitui</translation>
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
        <translation>%1% de %2 (%3) a %4, faltam %5</translation>
    </message>
    <message>
        <source>%1 (through the proxy %2)</source>
        <translation>%1 (pelo proxy %2)</translation>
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
        <translation>Um download que falha por um motivo passageiro (conexão recusada ou redefinida, tempo esgotado sem
progresso, uma resposta HTTP 408, 429, 500, 502, 503 ou 504) é tentado de novo até --tries
tentativas, após pausas de %1, %2, %3 s e assim por diante, dobrando até %4 minuto (ou o tempo que o
Retry-After da resposta pedir, no máximo %4 minuto), recomeçando do token e pedindo só o resto do
vídeo (uma requisição de intervalo). Outras respostas HTTP 4xx e 5xx não são tentadas de novo. Cada
falha é informada no stderr como &quot;vantrel: ENDEREÇO: causa&quot;; o que não é falha, como um vídeo
pulado, como &quot;vantrel: nota: ...&quot;.

Um vídeo cujo arquivo já existe não é baixado de novo (a menos que o nome venha do relógio,
%(timestamp)s ou %(date)s: então &quot;-2&quot;, &quot;-3&quot; vêm antes da extensão). Um download que falha ou é
interrompido é mantido como NAME.part ao lado de NAME, e a próxima execução o continua. Um id que
começa com - é dado depois de --. Com -o -, uma falha após o primeiro byte não é tentada de novo, e
--json escreve no stderr.

Proxies vêm de http_proxy, https_proxy (ou HTTPS_PROXY), all_proxy (ou ALL_PROXY) e no_proxy (ou
NO_PROXY), lidos como o curl os lê: HTTP_PROXY em maiúsculas é ignorado, e endereços de loopback
também passam pelo proxy, a menos que no_proxy os nomeie.

Status de saída: 0 todos os vídeos salvos (ou já no arquivo de downloads, ou com o arquivo já
existente), 1 algum download falhou ou o stdout não pôde ser escrito, 2 erro de uso ou nenhum
programa de janela para iniciar. Interrompido por SIGINT (Ctrl-C), SIGTERM ou SIGHUP, ele faz a
limpeza e termina pelo mesmo sinal, que um shell mostra como 130, 143 ou 129.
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
                 [-N N] [--new-window] [ENDEREÇO_DO_VÍDEO]
 ou: vantrel-gui --show-download-folder

Abre a janela do Vantrel: cole nela um endereço de vídeo, ou solte um link sobre ela, e pressione
Download. Um endereço dado aqui aparece na caixa no lugar do exemplo. Enquanto uma janela estiver
aberta, iniciar o programa de novo entrega o endereço a essa janela e a traz à frente; essa janela
mantém as próprias opções. Para baixar sem janela, de um terminal ou script, dê os endereços ao
vantrel.

</translation>
    </message>
    <message>
        <source>The other options of vantrel are accepted and do nothing here, so that vantrel can hand
its command line on. Proxies also come from http_proxy, https_proxy, all_proxy and
no_proxy, as vantrel reads them, and trusted certificate authorities from CURL_CA_BUNDLE,
SSL_CERT_FILE and SSL_CERT_DIR.
</source>
        <translation>As outras opções do vantrel são aceitas e aqui não fazem nada, para que o vantrel possa repassar sua
linha de comando. Proxies também vêm de http_proxy, https_proxy, all_proxy e no_proxy, como o
vantrel os lê, e autoridades certificadoras confiáveis de CURL_CA_BUNDLE, SSL_CERT_FILE e
SSL_CERT_DIR.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>%1 precisa de um número inteiro de 1 a %2, não &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the video service&apos;s web address (http or https; HOST:PORT alone is
http://); default: $VANTREL_SERVICE, else http://www.youtube.com</source>
        <translation>o endereço web do serviço de vídeo (http ou https; HOST:PORTA sozinho
é http://); padrão: $VANTREL_SERVICE, senão http://www.youtube.com</translation>
    </message>
    <message>
        <source>send every request through this proxy (http://, https://, socks5://
or socks5h://; HOST:PORT alone is http://; port 1080 when none is
given, 443 for https://), whatever no_proxy says</source>
        <translation>envia cada requisição por este proxy (http://, https://, socks5://
ou socks5h://; HOST:PORTA sozinho é http://; porta 1080 quando nenhuma
é dada, 443 para https://), independentemente de no_proxy</translation>
    </message>
    <message>
        <source>trust the certificate authorities in FILE (PEM) for https, in place
of the system&apos;s bundle; default: $CURL_CA_BUNDLE, else
$SSL_CERT_FILE</source>
        <translation>confia nas autoridades certificadoras de FILE (PEM) para https, no lugar
do pacote do sistema; padrão: $CURL_CA_BUNDLE, senão $SSL_CERT_FILE</translation>
    </message>
    <message>
        <source>trust those in DIR (files named by hash, as openssl rehash makes
them), in place of the system&apos;s folder; default: $SSL_CERT_DIR
unless CURL_CA_BUNDLE is set; not on Windows. Either option leaves
all three variables unread</source>
        <translation>confia nas de DIR (arquivos nomeados por hash, como o openssl rehash os
cria), no lugar da pasta do sistema; padrão: $SSL_CERT_DIR, a menos que
CURL_CA_BUNDLE esteja definida; não no Windows. Qualquer das duas opções
deixa as três variáveis sem ler</translation>
    </message>
    <message>
        <source>the folder videos are saved in; default: the current folder</source>
        <translation>a pasta onde os vídeos são salvos; padrão: a pasta atual</translation>
    </message>
    <message>
        <source>the name of each video&apos;s file under that folder; default:
%(id)s.%(ext)s; fields: %(id)s, %(ext)s, %(date)s
(YYYY-MM-DD_HH-MM-SS), %(timestamp)s (the window&apos;s names,
month_day_hour_minute_second), and %% for a %; a / makes sub-folders;
an absolute path or .. is taken as written; with several addresses
or a batch file, it must hold %(id)s, %(date)s or %(timestamp)s;
- writes the one video given to standard output instead</source>
        <translation>o nome do arquivo de cada vídeo nessa pasta; padrão: %(id)s.%(ext)s;
campos: %(id)s, %(ext)s, %(date)s (AAAA-MM-DD_HH-MM-SS), %(timestamp)s
(os nomes da janela, mês_dia_hora_minuto_segundo), e %% para um %; uma /
cria subpastas; um caminho absoluto ou .. vale como escrito; com vários
endereços ou um arquivo de lote, deve conter %(id)s, %(date)s ou
%(timestamp)s; - escreve o único vídeo dado na saída padrão</translation>
    </message>
    <message>
        <source>download a video whose file is there already, and replace that file
once the new one is whole</source>
        <translation>baixa um vídeo cujo arquivo já existe e substitui esse arquivo quando o
novo estiver completo</translation>
    </message>
    <message>
        <source>read watch addresses from FILE, one a line, before those given as
arguments; blank lines and lines starting with # are skipped; - reads
standard input; may be given more than once; read as the downloads
go, so an endless one starts at once</source>
        <translation>lê endereços de vídeo de FILE, um por linha, antes dos dados como
argumentos; linhas vazias e que começam com # são ignoradas; - lê a
entrada padrão; pode ser dado mais de uma vez; lido conforme os downloads
avançam, então um sem fim começa na hora</translation>
    </message>
    <message>
        <source>skip a video whose id is listed in FILE, and add the id of every
video saved; FILE is created when missing</source>
        <translation>pula um vídeo cujo id está em FILE e acrescenta o id de cada vídeo salvo;
FILE é criado se não existir</translation>
    </message>
    <message>
        <source>the highest download rate in bytes a second; K, M and G multiply by
1024, 1024^2 and 1024^3; decimals allowed, as in 1.5M; 0: no limit</source>
        <translation>a taxa máxima de download em bytes por segundo; K, M e G multiplicam por
1024, 1024^2 e 1024^3; decimais permitidos, como 1.5M; 0: sem limite</translation>
    </message>
    <message>
        <source>fetch each video on up to N connections at once (1 to %1), where
the server answers ranges and names the video&apos;s version; the
others stop at the first sign that it refuses them; --limit-rate
holds for all together; default: $VANTREL_CONNECTIONS, else 1</source>
        <translation>baixar cada vídeo por até N conexões ao mesmo tempo (1 a %1), onde
o servidor responde a intervalos e informa a versão do vídeo; as
demais param ao primeiro sinal de que ele as recusa; --limit-rate
vale para todas juntas; padrão: $VANTREL_CONNECTIONS, senão 1</translation>
    </message>
    <message>
        <source>the lowest rate a connection may keep up for --timeout seconds, as
--limit-rate takes it, or 0 for none; default: %1, or half of a
lower --limit-rate</source>
        <translation>a taxa mínima que uma conexão deve manter por --timeout segundos, como
--limit-rate a aceita, ou 0 para nenhuma; padrão: %1, ou metade de um
--limit-rate menor</translation>
    </message>
    <message>
        <source>how long a step may go without progress before it fails: the head
of each answer must arrive within it, and no byte of the body or
less than --min-rate for that long fails; decimals allowed;
default: %1</source>
        <translation>quanto tempo um passo pode ficar sem progresso antes de falhar: o
cabeçalho de cada resposta deve chegar nesse prazo, e nenhum byte do corpo
ou menos que --min-rate por esse tempo é falha; decimais permitidos;
padrão: %1</translation>
    </message>
    <message>
        <source>attempts of one address for passing failures, at least 1; default: %1</source>
        <translation>tentativas de um endereço em falhas passageiras, no mínimo 1; padrão: %1</translation>
    </message>
    <message>
        <source>the User-Agent of every request; default: Vantrel/%1</source>
        <translation>o User-Agent de cada requisição; padrão: Vantrel/%1</translation>
    </message>
    <message>
        <source>add the header LINE (&apos;Name: value&apos;) to the requests sent to the
service&apos;s host, not to another host a redirection names; may be
given more than once; Range, If-Range, Accept-Encoding and Host
are the program&apos;s own</source>
        <translation>acrescenta o cabeçalho LINE (&apos;Nome: valor&apos;) às requisições enviadas ao host
do serviço, não a outro host indicado por um redirecionamento; pode ser
dado mais de uma vez; Range, If-Range, Accept-Encoding e Host são do
próprio programa</translation>
    </message>
    <message>
        <source>no progress and no notes on stderr; failures are still told</source>
        <translation>sem progresso nem notas no stderr; falhas continuam sendo informadas</translation>
    </message>
    <message>
        <source>progress as a plain line at every update, at most one a second, on a
terminal too (without it, where stderr is no terminal: one every 10 s)</source>
        <translation>o progresso como linha simples a cada atualização, no máximo uma por
segundo, também num terminal (sem ela, quando stderr não é terminal: uma
a cada 10 s)</translation>
    </message>
    <message>
        <source>no progress on stderr; notes and failures are still told</source>
        <translation>sem progresso no stderr; notas e falhas continuam sendo informadas</translation>
    </message>
    <message>
        <source>stop after the first address that fails (exit status 1)</source>
        <translation>para após o primeiro endereço que falhar (status de saída 1)</translation>
    </message>
    <message>
        <source>start over instead of continuing a kept NAME.part, and keep none</source>
        <translation>recomeça em vez de continuar um NAME.part mantido, e não mantém nenhum</translation>
    </message>
    <message>
        <source>accepted for scripts: continuing is the default</source>
        <translation>aceita para scripts: continuar é o padrão</translation>
    </message>
    <message>
        <source>each request and redirection on stderr: method, address, status,
and the header lines of --user-agent and --add-header sent with it;
and the service asked where it is not the one an address names</source>
        <translation>cada requisição e redirecionamento no stderr: método, endereço, status e
as linhas de cabeçalho de --user-agent e --add-header enviadas com ela; e
o serviço consultado quando não é o que um endereço indica</translation>
    </message>
    <message>
        <source>one JSON object a line on stdout for every address, instead of
the saved file&apos;s path: address, id, status (saved, skipped, failed
or interrupted), http_status, path (of the file there already for
a video skipped by its name), bytes, seconds, error</source>
        <translation>um objeto JSON por linha no stdout para cada endereço, em vez do caminho
do arquivo salvo: address, id, status (saved, skipped, failed ou
interrupted), http_status, path (do arquivo já existente para um vídeo
pulado pelo nome), bytes, seconds, error</translation>
    </message>
    <message>
        <source>open a window of its own, even while one is open, which later
starts do not join</source>
        <translation>abre uma janela própria, mesmo com outra aberta, à qual inícios
posteriores não se juntam</translation>
    </message>
    <message>
        <source>print the folder the window saves in, creating it as a save does
(the &quot;download&quot; folder beside the program, else
~/Downloads/Vantrel), and exit without opening the window</source>
        <translation>imprime a pasta onde a janela salva, criando-a como um salvamento faz (a
pasta &quot;download&quot; ao lado do programa, senão ~/Downloads/Vantrel), e sai
sem abrir a janela</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>este texto</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>a versão do programa</translation>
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
</TS>
