<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Download</name>
    <message>
        <source>Please enter the URL of youtube video</source>
        <translation>Введите URL видео на YouTube</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>URL должен начинаться с HTTP</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>Не удаётся получить видеофайл по этому URL</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>Не удаётся получить видеофайл по этому URL (%1)</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>Не удалось скачать видеофайл: %1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>допускаются только http и https</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>в нём нет допустимого имени хоста</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>в нём не может быть ни данных пользователя, ни запроса, ни фрагмента</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>Неподдерживаемый адрес сервиса &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>не адрес видео (ожидается %1 или id)</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>id видео в этом адресе содержит пробел или управляющий символ, чего не бывает в id</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>; --force-overwrites заменит его</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>сохранено %1 в %2; запустите снова, чтобы продолжить</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1; повтора не будет: %2 уже ушло в стандартный вывод</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1; начинаем заново</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>в %1 нет сведений о загрузке для продолжения, файл оставлен как есть</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1: продолжение с %2% (%3 сохранено в %4)</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1; повтор через %2 с</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Не удаётся создать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>Не удаётся заблокировать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Не удаётся прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>Не удаётся использовать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>Не удаётся записать в файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>Не удаётся использовать папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Не удаётся записать в папку %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>Не удаётся создать временный файл в %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>Не удаётся записать видео в %1: %2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>Не удаётся прочитать видео обратно из %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>он закончился после %1 из %n байта</numerusform>
            <numerusform>он закончился после %1 из %n байтов</numerusform>
            <numerusform>он закончился после %1 из %n байтов</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>Не удаётся сохранить видео как %1: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>Не удаётся выполнить «%1» с файлом %2: %3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>Не удаётся выполнить «%1» с папкой %2: %3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>это пустой файл</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>он принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>у него есть и другое имя (жёсткая ссылка)</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>нет свободного файлового дескриптора</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>видео скачивает другой процесс</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>его постоянно заменяют</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>системная ошибка %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>Папка %1 оказалась бы среди системных программ и не создаётся</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>Нет свободного имени для %1 в папке %2</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>Нет видеофайла, открытого для записи</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation> (не удалось удалить неполный файл: %1)</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1; сохраняем вместо этого в %2</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>Не удаётся сохранить сведения о неполном видео в %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>Не удаётся записать видео: %1; сохранено %2 в %3</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>Не удаётся записать видео: %1; ничего не сохранено</translation>
    </message>
</context>
<context>
    <name>NetworkCauses</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Timed out after %1</source>
        <translation>Время ожидания истекло через %1</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>Медленнее %1/с в течение %2</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>В соединении отказано (%1)</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>Не удаётся подключиться (%1): %2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Сервер закрыл соединение</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>Хост не найден (%1)</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>Ошибка защищённого соединения (%1): %2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>Сертификат сервера не является доверенным (%1): %2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>Ошибка передачи (%1): %2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>Нет HTTP-ответа от %1</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>Неподдерживаемый адрес: %1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>Слишком много перенаправлений (больше %1)</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>Отклонено небезопасное перенаправление на %1</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>Отклонено перенаправление на неподдерживаемый адрес: %1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 без заголовка Location для перехода</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>Сервер прислал недопустимый Content-Length</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>Сервер прислал недопустимый Content-Length: %1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%1 из %n байта)</numerusform>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%1 из %n байтов)</numerusform>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%1 из %n байтов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%n байт, конец так и не пришёл)</numerusform>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%n байта, конец так и не пришёл)</numerusform>
            <numerusform>Сервер закрыл соединение до того, как видео пришло целиком (%n байтов, конец так и не пришёл)</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>Сервер прислал повреждённое тело в формате chunked</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>Сервер прислал слишком много заголовков</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>Сервер прислал слишком длинную строку заголовка</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>Сервер прислал неверно сформированный ответ: %1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>Сервер сбросил соединение</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>Соединение прервалось: %1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>Сервер прислал видео в незапрошенной кодировке: %1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>Сервер прислал незапрошенную часть видео</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>Сервер прислал не ту часть видео, что была запрошена</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>Сервис прислал пустой ответ</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>Сетевая библиотека не смогла начать запрос</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>Сетевая библиотека не смогла начать запрос: %1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>Прокси недоступен (%1): %2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>Хост прокси не найден (%1)</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>Ошибка прокси (%1): %2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>Прокси закрыл соединение (%1)</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>Прокси отклонил соединение с HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>Это не адрес прокси</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>Неподдерживаемая схема прокси &apos;%1&apos; (http, https, socks5 или socks5h)</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>Сервис прислал веб-страницу вместо видео</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 не может содержать перевод строки, NUL и другие управляющие символы</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header требует строку заголовка, например &apos;X-Name: значение&apos;, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header не может задать %1: программа отправляет его сама</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Соединение сброшено другой стороной</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Нет маршрута до хоста</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>срок его действия истёк</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>он ещё не действителен</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>он не соответствует имени хоста</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>он самоподписанный</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>он выдан неизвестным центром сертификации</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>он отозван</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>Сервер не сообщил длину и закрыл соединение; видео может быть обрезано</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>Windows берёт доверенные сертификаты из файла (--cacert) или из своего хранилища, а не из папки</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>он не существует</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>Сервер прислал всё видео в ответ на запрос его части</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>Ещё одно соединение не удалось (%1); работа продолжается с %n соединением</numerusform>
            <numerusform>Ещё одно соединение не удалось (%1); работа продолжается с %n соединениями</numerusform>
            <numerusform>Ещё одно соединение не удалось (%1); работа продолжается с %n соединениями</numerusform>
        </translation>
    </message>
</context>
</TS>
