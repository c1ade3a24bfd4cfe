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
<context>
    <name>Download</name>
    <message>
        <source>Please enter the URL of youtube video</source>
        <translation>Digite a URL de um vídeo do YouTube</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>A URL deve começar com HTTP</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>Não é possível obter o arquivo de vídeo desta URL</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>Não é possível obter o arquivo de vídeo desta URL (%1)</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>Não foi possível baixar o arquivo de vídeo: %1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>só http e https são aceitos</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>não indica nenhum host válido</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>não pode conter dados de usuário, consulta nem fragmento</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>Endereço de serviço não suportado &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>não é um endereço de vídeo (esperado %1 ou um id)</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>o id do vídeo neste endereço contém um espaço ou caractere de controle, o que nenhum id tem</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>; --force-overwrites o substitui</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>%1 mantidos em %2; execute de novo para continuar</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1; não tentado de novo, pois %2 já tinham ido para a saída padrão</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1; recomeçando do início</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>%1 não tem dados de um download a continuar e fica como está</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1: retomando em %2% (%3 mantidos em %4)</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1; nova tentativa em %2 s</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Não é possível criar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>Não é possível bloquear o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Não é possível ler o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>Não é possível usar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>Não é possível escrever no arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>Não é possível usar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Não é possível escrever na pasta %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>Não é possível criar um arquivo temporário em %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>Não é possível escrever o vídeo em %1: %2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>Não é possível ler de volta o vídeo de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>terminou após %1 de %n byte</numerusform>
            <numerusform>terminou após %1 de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>Não é possível salvar o vídeo como %1: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>Não é possível %1 o arquivo %2: %3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>Não é possível %1 a pasta %2: %3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>é um arquivo vazio</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>tem também outro nome (um link físico)</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>nenhum descritor de arquivo está livre</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>o vídeo está sendo baixado por outro processo</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>ele continua sendo substituído</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erro do sistema %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>A pasta %1 ficaria entre os programas do sistema e não é criada</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>Nenhum nome livre para %1 na pasta %2</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>Nenhum arquivo de vídeo está aberto para escrita</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation> (o arquivo parcial não pôde ser removido: %1)</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1; salvando em %2 no lugar</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>Não é possível guardar os dados do vídeo parcial em %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>Não é possível escrever o vídeo: %1; %2 mantidos em %3</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>Não é possível escrever o vídeo: %1; nada foi mantido</translation>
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
        <translation>Tempo esgotado após %1</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>Mais lento que %1/s por %2</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>Conexão recusada (%1)</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>Não é possível conectar (%1): %2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>O servidor fechou a conexão</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>Host não encontrado (%1)</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>Falha na conexão segura (%1): %2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>O certificado do servidor não é confiável (%1): %2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>Falha na transferência (%1): %2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>Nenhuma resposta HTTP de %1</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>Endereço não suportado: %1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>Redirecionamentos demais (mais de %1)</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>Redirecionamento inseguro para %1 recusado</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>Redirecionamento para um endereço não suportado recusado: %1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 sem um Location a seguir</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>O servidor enviou um Content-Length inválido</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>O servidor enviou um Content-Length inválido: %1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>O servidor fechou a conexão antes de o vídeo chegar inteiro (%1 de %n byte)</numerusform>
            <numerusform>O servidor fechou a conexão antes de o vídeo chegar inteiro (%1 de %n bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>O servidor fechou a conexão antes de o vídeo chegar inteiro (%n byte, o fim nunca veio)</numerusform>
            <numerusform>O servidor fechou a conexão antes de o vídeo chegar inteiro (%n bytes, o fim nunca veio)</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>O servidor enviou um corpo em partes (chunked) malformado</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>O servidor enviou cabeçalhos demais</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>O servidor enviou uma linha de cabeçalho longa demais</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>O servidor enviou uma resposta malformada: %1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>O servidor redefiniu a conexão</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>A conexão caiu: %1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>O servidor enviou o vídeo numa codificação não pedida: %1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>O servidor enviou uma parte do vídeo que não foi pedida</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>O servidor enviou outra parte do vídeo diferente da pedida</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>O serviço enviou uma resposta vazia</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>A biblioteca de rede não conseguiu iniciar a requisição</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>A biblioteca de rede não conseguiu iniciar a requisição: %1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>Proxy inacessível (%1): %2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>Host do proxy não encontrado (%1)</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>Falha no proxy (%1): %2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>O proxy fechou a conexão (%1)</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>O proxy recusou a conexão com HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>Não é um endereço de proxy</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>Esquema de proxy não suportado &apos;%1&apos; (http, https, socks5 ou socks5h)</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>O serviço enviou uma página da web em vez do vídeo</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 não pode conter quebra de linha, NUL nem outro caractere de controle</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header precisa de uma linha de cabeçalho, como &apos;X-Name: valor&apos;, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header não pode definir %1, que o próprio programa envia</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Conexão redefinida pelo outro lado</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>A rede está inacessível</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Sem rota para o host</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>ele expirou</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>ele ainda não é válido</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>ele não corresponde ao nome do host</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>ele é autoassinado</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>ele foi emitido por uma autoridade desconhecida</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>ele foi revogado</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>O servidor não enviou o tamanho e encerrou a conexão; o vídeo pode estar cortado</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>O Windows obtém os certificados confiáveis de um arquivo (--cacert) ou do próprio repositório, não de uma pasta</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>ele não existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>O servidor enviou o vídeo inteiro em resposta a um pedido de uma parte dele</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>Uma conexão adicional falhou (%1); continuando com %n conexão</numerusform>
            <numerusform>Uma conexão adicional falhou (%1); continuando com %n conexões</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Analysing URL...</source>
        <translation>Analisando a URL...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The program is downloading videos, Exit now?</source>
        <translation>O programa está baixando vídeos. Sair agora?</translation>
    </message>
    <message>
        <source>Download the Video Now!</source>
        <translation>Baixar o vídeo agora!</translation>
    </message>
    <message>
        <source>Download the video from URL</source>
        <translation>Baixar o vídeo da URL</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Video address</source>
        <translation>Endereço do vídeo</translation>
    </message>
    <message>
        <source>The video was saved as %1</source>
        <translation>O vídeo foi salvo como %1</translation>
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
        <translation>A janela aberta mantém as opções com que foi iniciada; feche-a para iniciar com estas</translation>
    </message>
    <message>
        <source>The open window does not answer; opening another</source>
        <translation>A janela aberta não responde; abrindo outra</translation>
    </message>
    <message>
        <source>Video saved</source>
        <translation>Vídeo salvo</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
</TS>
