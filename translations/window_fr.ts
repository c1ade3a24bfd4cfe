<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
