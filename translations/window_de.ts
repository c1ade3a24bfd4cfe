<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
