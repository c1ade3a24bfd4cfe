<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
