<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
