<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Window</name>
    <message>
        <source>Analysing URL...</source>
        <translation>Анализ URL...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The program is downloading videos, Exit now?</source>
        <translation>Программа загружает видео. Выйти сейчас?</translation>
    </message>
    <message>
        <source>Download the Video Now!</source>
        <translation>Скачать видео сейчас!</translation>
    </message>
    <message>
        <source>Download the video from URL</source>
        <translation>Скачать видео по URL</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Video address</source>
        <translation>Адрес видео</translation>
    </message>
    <message>
        <source>The video was saved as %1</source>
        <translation>Видео сохранено как %1</translation>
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
        <translation>Открытое окно сохраняет параметры, с которыми было запущено; закройте его, чтобы запустить с этими</translation>
    </message>
    <message>
        <source>The open window does not answer; opening another</source>
        <translation>Открытое окно не отвечает; открываем другое</translation>
    </message>
    <message>
        <source>Video saved</source>
        <translation>Видео сохранено</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
</TS>
