<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Usage : vantrel [OPTION...] [ADRESSE_DE_VIDÉO...]

Avec des adresses, données en arguments ou dans des fichiers de lot, les télécharge l&apos;une après
l&apos;autre sans fenêtre et affiche sur stdout le chemin de chaque vidéo enregistrée. Une adresse
complète est demandée à son propre schéma, hôte et port, sauf si --service ou VANTREL_SERVICE est
donné ; un id seul, au service. Sans adresse, lance le programme à fenêtre vantrel-gui (depuis le
dossier de ce programme, sinon depuis le PATH) avec les mêmes options, qui amène plutôt au premier
plan une fenêtre déjà ouverte (voir vantrel-gui --help).

</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque : %1</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Option inconnue %1 (voir --help)</translation>
    </message>
    <message>
        <source>Unknown option %1; a long option takes two dashes, as in %2 (see --help)</source>
        <translation>Option inconnue %1 ; une option longue prend deux tirets, comme dans %2 (voir --help)</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>--timeout needs seconds above 0, as in 60 or 1.5, not &apos;%1&apos;</source>
        <translation>--timeout attend des secondes au-dessus de 0, comme 60 ou 1.5, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate needs bytes a second, as in 500K or 1.5M, or 0, not &apos;%1&apos;</source>
        <translation>--min-rate attend des octets par seconde, comme 500K ou 1.5M, ou 0, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--min-rate cannot be above --limit-rate: no download could keep it up</source>
        <translation>--min-rate ne peut pas dépasser --limit-rate : aucun téléchargement ne pourrait la tenir</translation>
    </message>
    <message>
        <source>--tries needs a whole number of 1 or more, not &apos;%1&apos;</source>
        <translation>--tries attend un nombre entier d&apos;au moins 1, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--limit-rate needs bytes a second, as in 500K, 1.5M or 2G, not &apos;%1&apos;</source>
        <translation>--limit-rate attend des octets par seconde, comme 500K, 1.5M ou 2G, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes no value (see --help)</source>
        <translation>%1 ne prend pas de valeur (voir --help)</translation>
    </message>
    <message>
        <source>--output &quot;%1&quot; gives every video the same name: with several addresses or a batch file, put %(id)s, %(date)s or %(timestamp)s in it</source>
        <translation>--output &quot;%1&quot; donne le même nom à toutes les vidéos : avec plusieurs adresses ou un fichier de lot, mettez-y %(id)s, %(date)s ou %(timestamp)s</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>No display to open the window on; give a watch address to download without one (see --help)</source>
        <translation>Aucun écran pour ouvrir la fenêtre ; donnez une adresse de vidéo pour télécharger sans elle (voir --help)</translation>
    </message>
    <message>
        <source>The window takes one watch address; vantrel downloads several without one (see vantrel --help)</source>
        <translation>La fenêtre prend une adresse de vidéo ; vantrel en télécharge plusieurs sans fenêtre (voir vantrel --help)</translation>
    </message>
    <message>
        <source>No display to open the window on; vantrel downloads without one (see vantrel --help)</source>
        <translation>Aucun écran pour ouvrir la fenêtre ; vantrel télécharge sans elle (voir vantrel --help)</translation>
    </message>
    <message>
        <source>The window program %1 is not installed (neither beside vantrel nor on the PATH); give a watch address to download without a window (see --help)</source>
        <translation>Le programme à fenêtre %1 n&apos;est pas installé (ni à côté de vantrel ni dans le PATH) ; donnez une adresse de vidéo pour télécharger sans fenêtre (voir --help)</translation>
    </message>
    <message>
        <source>Cannot start the window program %1: %2</source>
        <translation>Impossible de lancer le programme à fenêtre %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read the batch file %1: %2</source>
        <translation>Impossible de lire le fichier de lot %1 : %2</translation>
    </message>
    <message>
        <source>Standard input is closed</source>
        <translation>L&apos;entrée standard est fermée</translation>
    </message>
    <message>
        <source>the line is longer than %1, more than any address</source>
        <translation>la ligne dépasse %1, plus que toute adresse</translation>
    </message>
    <message>
        <source>Cannot open the download archive %1: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive de téléchargements %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read the download archive %1: %2</source>
        <translation>Impossible de lire l&apos;archive de téléchargements %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write to the download archive %1: %2</source>
        <translation>Impossible d&apos;écrire dans l&apos;archive de téléchargements %1 : %2</translation>
    </message>
    <message>
        <source>Cannot %1 the download archive %2: %3</source>
        <translation>Impossible de %1 l&apos;archive de téléchargements %2 : %3</translation>
    </message>
    <message>
        <source>the output template is empty</source>
        <translation>le modèle de sortie est vide</translation>
    </message>
    <message>
        <source>has a &quot;%&quot; that starts no field (write %% for a &quot;%&quot;)</source>
        <translation>contient un &quot;%&quot; qui n&apos;ouvre aucun champ (écrivez %% pour un &quot;%&quot;)</translation>
    </message>
    <message>
        <source>has an unknown field %(%1)s (known: %(id)s, %(timestamp)s, %(date)s, %(ext)s, and %% for a &quot;%&quot;)</source>
        <translation>contient un champ inconnu %(%1)s (connus : %(id)s, %(timestamp)s, %(date)s, %(ext)s, et %% pour un &quot;%&quot;)</translation>
    </message>
    <message>
        <source>names a folder, not a file</source>
        <translation>désigne un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the output template &quot;%1&quot; %2</source>
        <translation>le modèle de sortie &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>--output: %1 (see --help)</source>
        <translation>--output : %1 (voir --help)</translation>
    </message>
    <message>
        <source>--output takes a file name template, not the watch address &apos;%1&apos;; the folder is given with --output-dir</source>
        <translation>--output prend un modèle de nom de fichier, pas l&apos;adresse de vidéo &apos;%1&apos; ; le dossier se donne avec --output-dir</translation>
    </message>
    <message>
        <source>--output names the files of downloads: give the watch addresses to download too</source>
        <translation>--output nomme les fichiers des téléchargements : donnez aussi les adresses de vidéo à télécharger</translation>
    </message>
    <message>
        <source>--output - writes one video to standard output: give exactly one watch address, not %1</source>
        <translation>--output - écrit une vidéo sur la sortie standard : donnez exactement une adresse de vidéo, pas %1</translation>
    </message>
    <message>
        <source>--output - writes the video to standard output and saves no file: %1 cannot go with it</source>
        <translation>--output - écrit la vidéo sur la sortie standard et n&apos;enregistre aucun fichier : %1 ne peut pas l&apos;accompagner</translation>
    </message>
    <message>
        <source>asking %1, the service %2 names, rather than the address&apos;s own %3</source>
        <translation>interrogation de %1, le service que désigne %2, plutôt que celui de l&apos;adresse %3</translation>
    </message>
    <message>
        <source>Already in the download archive</source>
        <translation>Déjà dans l&apos;archive de téléchargements</translation>
    </message>
    <message>
        <source>already saved as %1; --force-overwrites downloads it again</source>
        <translation>déjà enregistrée sous %1 ; --force-overwrites la télécharge à nouveau</translation>
    </message>
    <message>
        <source>Cannot write the video to standard output: %1</source>
        <translation>Impossible d&apos;écrire la vidéo sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>%1; --no-continue replaces it</source>
        <translation>%1 ; --no-continue le remplace</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1% of %2 at %3</source>
        <translation>%1 % de %2 à %3</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4</source>
        <translation>%1 % de %2 (%3) à %4</translation>
    </message>
    <message>
        <source>%1% of %2 (%3) at %4, %5 left</source>
        <translation>%1 % de %2 (%3) à %4, reste %5</translation>
    </message>
    <message>
        <source>%1 (through the proxy %2)</source>
        <translation>%1 (par le proxy %2)</translation>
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
        <translation>Un téléchargement qui échoue pour une raison passagère (connexion refusée ou réinitialisée, délai
dépassé sans progrès, réponse HTTP 408, 429, 500, 502, 503 ou 504) est retenté jusqu&apos;à --tries
tentatives, après des pauses de %1, %2, %3 s et ainsi de suite, doublées jusqu&apos;à %4 minute (ou aussi
longtemps que le demande le Retry-After de la réponse, au plus %4 minute), en repartant du jeton et
en ne demandant que le reste de la vidéo (une requête partielle). Les autres réponses HTTP 4xx et
5xx ne sont pas retentées. Chaque échec est signalé sur stderr sous la forme &quot;vantrel: ADRESSE :
cause&quot; ; ce qui n&apos;est pas un échec, comme une vidéo ignorée, sous la forme
&quot;vantrel: remarque : ...&quot;.

Une vidéo dont le fichier existe déjà n&apos;est pas retéléchargée (sauf si son nom vient de l&apos;horloge,
%(timestamp)s ou %(date)s : &quot;-2&quot;, &quot;-3&quot; se placent alors avant l&apos;extension). Un téléchargement qui
échoue ou est interrompu est conservé en NAME.part à côté de NAME, et la prochaine exécution le
reprend. Un id qui commence par - se donne après --. Avec -o -, un échec après le premier octet
n&apos;est pas retenté, et --json écrit sur stderr.

Les proxys viennent de http_proxy, https_proxy (ou HTTPS_PROXY), all_proxy (ou ALL_PROXY) et
no_proxy (ou NO_PROXY), lus comme curl les lit : HTTP_PROXY en majuscules est ignoré, et les
adresses de bouclage passent aussi par le proxy, sauf si no_proxy les nomme.

Code de sortie : 0 toutes les vidéos enregistrées (ou déjà dans l&apos;archive de téléchargements, ou
leur fichier déjà présent), 1 un téléchargement a échoué ou stdout n&apos;a pas pu être écrit, 2 erreur
d&apos;usage ou aucun programme à fenêtre à lancer. Interrompu par SIGINT (Ctrl-C), SIGTERM ou SIGHUP, il
fait le ménage puis se termine par ce même signal, qu&apos;un shell affiche comme 130, 143 ou 129.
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
        <translation>Usage : vantrel-gui [--service URL] [--proxy URL] [--cacert FILE] [--capath DIR]
                    [-N N] [--new-window] [ADRESSE_DE_VIDÉO]
   ou : vantrel-gui --show-download-folder

Ouvre la fenêtre de Vantrel : collez-y une adresse de vidéo, ou déposez-y un lien, et appuyez sur
Download. Une adresse donnée ici remplace l&apos;exemple dans la zone. Tant qu&apos;une fenêtre est ouverte,
relancer le programme remet l&apos;adresse à cette fenêtre et l&apos;amène au premier plan ; cette fenêtre
garde ses propres options. Pour télécharger sans fenêtre, depuis un terminal ou un script, donnez
plutôt les adresses à vantrel.

</translation>
    </message>
    <message>
        <source>The other options of vantrel are accepted and do nothing here, so that vantrel can hand
its command line on. Proxies also come from http_proxy, https_proxy, all_proxy and
no_proxy, as vantrel reads them, and trusted certificate authorities from CURL_CA_BUNDLE,
SSL_CERT_FILE and SSL_CERT_DIR.
</source>
        <translation>Les autres options de vantrel sont acceptées et ne font rien ici, pour que vantrel puisse passer sa
ligne de commande. Les proxys viennent aussi de http_proxy, https_proxy, all_proxy et no_proxy,
comme vantrel les lit, et les autorités de certification de confiance de CURL_CA_BUNDLE,
SSL_CERT_FILE et SSL_CERT_DIR.
</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>%1 demande un nombre entier de 1 à %2, pas &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the video service&apos;s web address (http or https; HOST:PORT alone is
http://); default: $VANTREL_SERVICE, else http://www.youtube.com</source>
        <translation>l&apos;adresse web du service vidéo (http ou https ; HÔTE:PORT seul vaut
http://) ; par défaut : $VANTREL_SERVICE, sinon http://www.youtube.com</translation>
    </message>
    <message>
        <source>send every request through this proxy (http://, https://, socks5://
or socks5h://; HOST:PORT alone is http://; port 1080 when none is
given, 443 for https://), whatever no_proxy says</source>
        <translation>envoie chaque requête par ce proxy (http://, https://, socks5://
ou socks5h:// ; HÔTE:PORT seul vaut http:// ; port 1080 s&apos;il n&apos;est pas
précisé, 443 pour https://), quoi que dise no_proxy</translation>
    </message>
    <message>
        <source>trust the certificate authorities in FILE (PEM) for https, in place
of the system&apos;s bundle; default: $CURL_CA_BUNDLE, else
$SSL_CERT_FILE</source>
        <translation>faire confiance aux autorités de certification de FILE (PEM) pour https,
à la place du paquet du système ; par défaut : $CURL_CA_BUNDLE, sinon
$SSL_CERT_FILE</translation>
    </message>
    <message>
        <source>trust those in DIR (files named by hash, as openssl rehash makes
them), in place of the system&apos;s folder; default: $SSL_CERT_DIR
unless CURL_CA_BUNDLE is set; not on Windows. Either option leaves
all three variables unread</source>
        <translation>faire confiance à celles de DIR (fichiers nommés par hash, comme les crée
openssl rehash), à la place du dossier du système ; par défaut :
$SSL_CERT_DIR sauf si CURL_CA_BUNDLE est défini ; pas sous Windows.
L&apos;une ou l&apos;autre option laisse les trois variables non lues</translation>
    </message>
    <message>
        <source>the folder videos are saved in; default: the current folder</source>
        <translation>le dossier où les vidéos sont enregistrées ; par défaut : le dossier actuel</translation>
    </message>
    <message>
        <source>the name of each video&apos;s file under that folder; default:
%(id)s.%(ext)s; fields: %(id)s, %(ext)s, %(date)s
(YYYY-MM-DD_HH-MM-SS), %(timestamp)s (the window&apos;s names,
month_day_hour_minute_second), and %% for a %; a / makes sub-folders;
an absolute path or .. is taken as written; with several addresses
or a batch file, it must hold %(id)s, %(date)s or %(timestamp)s;
- writes the one video given to standard output instead</source>
        <translation>le nom du fichier de chaque vidéo dans ce dossier ; par défaut :
%(id)s.%(ext)s ; champs : %(id)s, %(ext)s, %(date)s
(AAAA-MM-JJ_HH-MM-SS), %(timestamp)s (les noms de la fenêtre,
mois_jour_heure_minute_seconde), et %% pour un % ; un / crée des
sous-dossiers ; un chemin absolu ou .. est pris tel quel ; avec plusieurs
adresses ou un fichier de lot, il doit contenir %(id)s, %(date)s ou
%(timestamp)s ; - écrit l&apos;unique vidéo donnée sur la sortie standard</translation>
    </message>
    <message>
        <source>download a video whose file is there already, and replace that file
once the new one is whole</source>
        <translation>télécharge une vidéo dont le fichier existe déjà, et remplace ce fichier
une fois le nouveau complet</translation>
    </message>
    <message>
        <source>read watch addresses from FILE, one a line, before those given as
arguments; blank lines and lines starting with # are skipped; - reads
standard input; may be given more than once; read as the downloads
go, so an endless one starts at once</source>
        <translation>lit des adresses de vidéo dans FILE, une par ligne, avant celles données
en arguments ; les lignes vides et celles qui commencent par # sont
ignorées ; - lit l&apos;entrée standard ; peut être donné plusieurs fois ; lu
au fil des téléchargements, si bien qu&apos;un fichier sans fin démarre aussitôt</translation>
    </message>
    <message>
        <source>skip a video whose id is listed in FILE, and add the id of every
video saved; FILE is created when missing</source>
        <translation>ignore une vidéo dont l&apos;id figure dans FILE, et ajoute l&apos;id de chaque
vidéo enregistrée ; FILE est créé s&apos;il manque</translation>
    </message>
    <message>
        <source>the highest download rate in bytes a second; K, M and G multiply by
1024, 1024^2 and 1024^3; decimals allowed, as in 1.5M; 0: no limit</source>
        <translation>le débit de téléchargement maximal en octets par seconde ; K, M et G
multiplient par 1024, 1024^2 et 1024^3 ; décimales permises, comme 1.5M ;
0 : aucune limite</translation>
    </message>
    <message>
        <source>fetch each video on up to N connections at once (1 to %1), where
the server answers ranges and names the video&apos;s version; the
others stop at the first sign that it refuses them; --limit-rate
holds for all together; default: $VANTREL_CONNECTIONS, else 1</source>
        <translation>télécharger chaque vidéo sur jusqu&apos;à N connexions à la fois (1 à %1),
là où le serveur répond aux plages et nomme la version de la vidéo ;
les autres s&apos;arrêtent au premier signe qu&apos;il les refuse ; --limit-rate
vaut pour toutes ensemble ; par défaut : $VANTREL_CONNECTIONS, sinon 1</translation>
    </message>
    <message>
        <source>the lowest rate a connection may keep up for --timeout seconds, as
--limit-rate takes it, or 0 for none; default: %1, or half of a
lower --limit-rate</source>
        <translation>le débit minimal qu&apos;une connexion doit tenir pendant --timeout secondes,
comme --limit-rate le prend, ou 0 pour aucun ; par défaut : %1, ou la
moitié d&apos;un --limit-rate plus bas</translation>
    </message>
    <message>
        <source>how long a step may go without progress before it fails: the head
of each answer must arrive within it, and no byte of the body or
less than --min-rate for that long fails; decimals allowed;
default: %1</source>
        <translation>combien de temps une étape peut rester sans progrès avant d&apos;échouer :
l&apos;en-tête de chaque réponse doit arriver dans ce délai, et aucun octet du
corps ou moins de --min-rate pendant ce temps échoue ; décimales permises ;
par défaut : %1</translation>
    </message>
    <message>
        <source>attempts of one address for passing failures, at least 1; default: %1</source>
        <translation>tentatives d&apos;une adresse pour les échecs passagers, au moins 1 ; par
défaut : %1</translation>
    </message>
    <message>
        <source>the User-Agent of every request; default: Vantrel/%1</source>
        <translation>le User-Agent de chaque requête ; par défaut : Vantrel/%1</translation>
    </message>
    <message>
        <source>add the header LINE (&apos;Name: value&apos;) to the requests sent to the
service&apos;s host, not to another host a redirection names; may be
given more than once; Range, If-Range, Accept-Encoding and Host
are the program&apos;s own</source>
        <translation>ajoute l&apos;en-tête LINE (&apos;Nom: valeur&apos;) aux requêtes envoyées à l&apos;hôte du
service, pas à un autre hôte que nomme une redirection ; peut être donné
plusieurs fois ; Range, If-Range, Accept-Encoding et Host appartiennent
au programme</translation>
    </message>
    <message>
        <source>no progress and no notes on stderr; failures are still told</source>
        <translation>ni progression ni remarques sur stderr ; les échecs restent signalés</translation>
    </message>
    <message>
        <source>progress as a plain line at every update, at most one a second, on a
terminal too (without it, where stderr is no terminal: one every 10 s)</source>
        <translation>la progression en ligne simple à chaque mise à jour, une par seconde au
plus, même sur un terminal (sans elle, quand stderr n&apos;est pas un
terminal : une toutes les 10 s)</translation>
    </message>
    <message>
        <source>no progress on stderr; notes and failures are still told</source>
        <translation>pas de progression sur stderr ; remarques et échecs restent signalés</translation>
    </message>
    <message>
        <source>stop after the first address that fails (exit status 1)</source>
        <translation>s&apos;arrête après la première adresse qui échoue (code de sortie 1)</translation>
    </message>
    <message>
        <source>start over instead of continuing a kept NAME.part, and keep none</source>
        <translation>recommence au lieu de reprendre un NAME.part conservé, et n&apos;en garde aucun</translation>
    </message>
    <message>
        <source>accepted for scripts: continuing is the default</source>
        <translation>accepté pour les scripts : la reprise est le comportement par défaut</translation>
    </message>
    <message>
        <source>each request and redirection on stderr: method, address, status,
and the header lines of --user-agent and --add-header sent with it;
and the service asked where it is not the one an address names</source>
        <translation>chaque requête et redirection sur stderr : méthode, adresse, statut, et
les lignes d&apos;en-tête de --user-agent et --add-header envoyées avec elle ;
et le service interrogé quand ce n&apos;est pas celui que nomme une adresse</translation>
    </message>
    <message>
        <source>one JSON object a line on stdout for every address, instead of
the saved file&apos;s path: address, id, status (saved, skipped, failed
or interrupted), http_status, path (of the file there already for
a video skipped by its name), bytes, seconds, error</source>
        <translation>un objet JSON par ligne sur stdout pour chaque adresse, au lieu du chemin
du fichier enregistré : address, id, status (saved, skipped, failed ou
interrupted), http_status, path (du fichier déjà présent pour une vidéo
ignorée à cause de son nom), bytes, seconds, error</translation>
    </message>
    <message>
        <source>open a window of its own, even while one is open, which later
starts do not join</source>
        <translation>ouvre une fenêtre à part, même si une autre est ouverte, que les
lancements suivants ne rejoignent pas</translation>
    </message>
    <message>
        <source>print the folder the window saves in, creating it as a save does
(the &quot;download&quot; folder beside the program, else
~/Downloads/Vantrel), and exit without opening the window</source>
        <translation>affiche le dossier où la fenêtre enregistre, en le créant comme le fait
un enregistrement (le dossier &quot;download&quot; à côté du programme, sinon
~/Downloads/Vantrel), et quitte sans ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>ce texte</translation>
    </message>
    <message>
        <source>the program&apos;s version</source>
        <translation>la version du programme</translation>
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
        <translation>Veuillez saisir l&apos;URL d&apos;une vidéo YouTube</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>L&apos;URL doit commencer par HTTP</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>Impossible d&apos;obtenir le fichier vidéo depuis cette URL</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>Impossible d&apos;obtenir le fichier vidéo depuis cette URL (%1)</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>Impossible de télécharger le fichier vidéo : %1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>seuls http et https sont acceptés</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>elle ne désigne aucun hôte valide</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>elle ne peut contenir ni identifiants, ni requête, ni fragment</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>Adresse de service non prise en charge &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>pas une adresse de vidéo (attendu : %1 ou un id)</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>l&apos;id de la vidéo dans cette adresse contient une espace ou un caractère de contrôle, ce qu&apos;aucun id n&apos;a</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>; --force-overwrites le remplace</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>%1 conservés dans %2 ; relancez pour continuer</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1 ; pas de nouvel essai, %2 étant déjà partis sur la sortie standard</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1 ; reprise depuis le début</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>%1 n&apos;a pas d&apos;informations de téléchargement à reprendre et reste tel quel</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1 : reprise à %2 % (%3 conservés dans %4)</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1 ; nouvel essai dans %2 s</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Impossible de créer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>Impossible de verrouiller le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>Impossible d&apos;utiliser le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>Impossible d&apos;écrire dans le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>Impossible d&apos;utiliser le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>Impossible de créer un fichier temporaire dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>Impossible d&apos;écrire la vidéo dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>Impossible de relire la vidéo depuis %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>il s&apos;est arrêté après %1 sur %n octet</numerusform>
            <numerusform>il s&apos;est arrêté après %1 sur %n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>Impossible d&apos;enregistrer la vidéo sous %1 : %2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>Impossible de %1 le fichier %2 : %3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>Impossible de %1 le dossier %2 : %3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>c&apos;est un fichier vide</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>il porte aussi un autre nom (un lien physique)</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>aucun descripteur de fichier n&apos;est libre</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>la vidéo est en cours de téléchargement par un autre processus</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>il ne cesse d&apos;être remplacé</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>Le dossier %1 se trouverait parmi les programmes du système et n&apos;est pas créé</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>Aucun nom libre pour %1 dans le dossier %2</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>Aucun fichier vidéo n&apos;est ouvert en écriture</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation> (le fichier partiel n&apos;a pas pu être supprimé : %1)</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1 ; enregistrement dans %2 à la place</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>Impossible de conserver les informations de la vidéo partielle dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>Impossible d&apos;écrire la vidéo : %1 ; %2 conservés dans %3</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>Impossible d&apos;écrire la vidéo : %1 ; rien n&apos;a été conservé</translation>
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
        <translation>Délai dépassé après %1</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>Plus lent que %1/s pendant %2</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>Connexion refusée (%1)</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>Connexion impossible (%1) : %2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>Hôte introuvable (%1)</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>Échec de la connexion sécurisée (%1) : %2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>Le certificat du serveur n&apos;est pas reconnu (%1) : %2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>Échec du transfert (%1) : %2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>Aucune réponse HTTP de %1</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>Adresse non prise en charge : %1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>Trop de redirections (plus de %1)</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>Redirection non sûre vers %1 refusée</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>Redirection vers une adresse non prise en charge refusée : %1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 sans Location à suivre</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>Le serveur a envoyé un Content-Length invalide</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>Le serveur a envoyé un Content-Length invalide : %1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>Le serveur a fermé la connexion avant l&apos;arrivée de toute la vidéo (%1 sur %n octet)</numerusform>
            <numerusform>Le serveur a fermé la connexion avant l&apos;arrivée de toute la vidéo (%1 sur %n octets)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>Le serveur a fermé la connexion avant l&apos;arrivée de toute la vidéo (%n octet, la fin n&apos;est jamais venue)</numerusform>
            <numerusform>Le serveur a fermé la connexion avant l&apos;arrivée de toute la vidéo (%n octets, la fin n&apos;est jamais venue)</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>Le serveur a envoyé un corps fragmenté (chunked) mal formé</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>Le serveur a envoyé trop d&apos;en-têtes</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>Le serveur a envoyé une ligne d&apos;en-tête trop longue</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>Le serveur a envoyé une réponse mal formée : %1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>Le serveur a réinitialisé la connexion</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>La connexion s&apos;est rompue : %1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>Le serveur a envoyé la vidéo dans un encodage non demandé : %1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>Le serveur a envoyé une partie de la vidéo non demandée</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>Le serveur a envoyé une autre partie de la vidéo que celle demandée</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>Le service a envoyé une réponse vide</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>La bibliothèque réseau n&apos;a pas pu lancer la requête</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>La bibliothèque réseau n&apos;a pas pu lancer la requête : %1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>Proxy injoignable (%1) : %2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>Hôte du proxy introuvable (%1)</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>Échec du proxy (%1) : %2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>Le proxy a fermé la connexion (%1)</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>Le proxy a refusé la connexion avec HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>Pas une adresse de proxy</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>Schéma de proxy non pris en charge &apos;%1&apos; (http, https, socks5 ou socks5h)</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>Le service a envoyé une page web au lieu de la vidéo</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 ne peut contenir ni saut de ligne, ni NUL, ni autre caractère de contrôle</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header attend une ligne d&apos;en-tête, comme &apos;X-Name: valeur&apos;, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header ne peut pas définir %1, que le programme envoie lui-même</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Connexion réinitialisée par le correspondant</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Réseau inaccessible</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Aucune route vers l&apos;hôte</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>il a expiré</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>il n&apos;est pas encore valide</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>il ne correspond pas au nom d&apos;hôte</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>il est auto-signé</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>il a été émis par une autorité inconnue</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>il a été révoqué</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>Le serveur n&apos;a envoyé aucune longueur et a fermé la connexion ; la vidéo est peut-être tronquée</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>Windows prend les certificats de confiance dans un fichier (--cacert) ou dans son propre magasin, pas dans un dossier</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>Le serveur a envoyé la vidéo entière en réponse à une demande d&apos;une partie</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>Une connexion supplémentaire a échoué (%1) ; poursuite avec %n connexion</numerusform>
            <numerusform>Une connexion supplémentaire a échoué (%1) ; poursuite avec %n connexions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Analysing URL...</source>
        <translation>Analyse de l&apos;URL...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The program is downloading videos, Exit now?</source>
        <translation>Le programme télécharge des vidéos. Quitter maintenant ?</translation>
    </message>
    <message>
        <source>Download the Video Now!</source>
        <translation>Télécharger la vidéo maintenant !</translation>
    </message>
    <message>
        <source>Download the video from URL</source>
        <translation>Télécharger la vidéo depuis l&apos;URL</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Video address</source>
        <translation>Adresse de la vidéo</translation>
    </message>
    <message>
        <source>The video was saved as %1</source>
        <translation>La vidéo a été enregistrée sous %1</translation>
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
        <translation>La fenêtre ouverte garde les options avec lesquelles elle a été lancée ; fermez-la pour lancer avec celles-ci</translation>
    </message>
    <message>
        <source>The open window does not answer; opening another</source>
        <translation>La fenêtre ouverte ne répond pas ; ouverture d&apos;une autre</translation>
    </message>
    <message>
        <source>Video saved</source>
        <translation>Vidéo enregistrée</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
</TS>
