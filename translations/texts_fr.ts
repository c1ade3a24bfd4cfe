<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
</TS>
