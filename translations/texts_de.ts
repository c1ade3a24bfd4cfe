<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
