<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Download</name>
    <message>
        <source>Please enter the URL of youtube video</source>
        <translation>Introduzca la URL de un vídeo de YouTube</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>La URL debe empezar por HTTP</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>No se puede obtener el archivo de vídeo de esta URL</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>No se puede obtener el archivo de vídeo de esta URL (%1)</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>No se pudo descargar el archivo de vídeo: %1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>solo se aceptan http y https</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>no indica ningún host válido</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>no puede contener datos de usuario, una consulta ni un fragmento</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>Dirección de servicio no admitida &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>no es una dirección de vídeo (se espera %1 o un id)</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>el id del vídeo de esta dirección contiene un espacio o un carácter de control, que ningún id tiene</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>; --force-overwrites lo sustituye</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>se conservan %1 en %2; vuelva a ejecutar para continuar</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1; no se reintenta, pues %2 ya habían salido por la salida estándar</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1; se empieza de nuevo</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>%1 no tiene datos de una descarga que continuar y se deja como está</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1: se reanuda al %2% (%3 conservados en %4)</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1; nuevo intento en %2 s</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>No se puede bloquear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>No se puede usar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>No se puede escribir en el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>No se puede usar la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>No se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>No se puede crear un archivo temporal en %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>No se puede escribir el vídeo en %1: %2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>No se puede volver a leer el vídeo de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>terminó tras %1 de %n byte</numerusform>
            <numerusform>terminó tras %1 de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>No se puede guardar el vídeo como %1: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>No se puede %1 el archivo %2: %3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>No se puede %1 la carpeta %2: %3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>es un archivo vacío</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>tiene también otro nombre (un enlace duro)</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>no queda ningún descriptor de archivo libre</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>otro proceso está descargando el vídeo</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>se sustituye una y otra vez</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>La carpeta %1 quedaría entre los programas del sistema y no se crea</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>No hay un nombre libre para %1 en la carpeta %2</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>No hay ningún archivo de vídeo abierto para escribir</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation> (no se pudo eliminar el archivo parcial: %1)</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1; se guarda en %2 en su lugar</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>No se pueden guardar los datos del vídeo parcial en %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>No se puede escribir el vídeo: %1; se conservan %2 en %3</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>No se puede escribir el vídeo: %1; no se conservó nada</translation>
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
        <translation>Tiempo agotado tras %1</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>Más lento que %1/s durante %2</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>Conexión rechazada (%1)</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>No se puede conectar (%1): %2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>El servidor cerró la conexión</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>Host no encontrado (%1)</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>Falló la conexión segura (%1): %2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>El certificado del servidor no es de confianza (%1): %2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>Falló la transferencia (%1): %2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>Ninguna respuesta HTTP de %1</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>Dirección no admitida: %1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>Demasiadas redirecciones (más de %1)</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>Se rechazó una redirección insegura a %1</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>Se rechazó una redirección a una dirección no admitida: %1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 sin un Location que seguir</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>El servidor envió un Content-Length no válido</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>El servidor envió un Content-Length no válido: %1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>El servidor cerró la conexión antes de que llegara todo el vídeo (%1 de %n byte)</numerusform>
            <numerusform>El servidor cerró la conexión antes de que llegara todo el vídeo (%1 de %n bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>El servidor cerró la conexión antes de que llegara todo el vídeo (%n byte, el final nunca llegó)</numerusform>
            <numerusform>El servidor cerró la conexión antes de que llegara todo el vídeo (%n bytes, el final nunca llegó)</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>El servidor envió un cuerpo fragmentado (chunked) mal formado</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>El servidor envió demasiadas cabeceras</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>El servidor envió una línea de cabecera demasiado larga</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>El servidor envió una respuesta mal formada: %1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>El servidor restableció la conexión</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>La conexión se cortó: %1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>El servidor envió el vídeo en una codificación que no se pidió: %1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>El servidor envió una parte del vídeo que no se pidió</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>El servidor envió otra parte del vídeo distinta de la pedida</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>El servicio envió una respuesta vacía</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>La biblioteca de red no pudo iniciar la petición</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>La biblioteca de red no pudo iniciar la petición: %1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>Proxy inalcanzable (%1): %2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>Host del proxy no encontrado (%1)</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>Falló el proxy (%1): %2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>El proxy cerró la conexión (%1)</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>El proxy rechazó la conexión con HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>No es una dirección de proxy</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>Esquema de proxy no admitido &apos;%1&apos; (http, https, socks5 o socks5h)</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>El servicio envió una página web en lugar del vídeo</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 no puede contener saltos de línea, NUL ni otros caracteres de control</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header necesita una línea de cabecera, como &apos;X-Name: valor&apos;, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header no puede fijar %1, que el programa envía por sí mismo</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Conexión restablecida por el otro extremo</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de la conexión</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>La red no es accesible</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>No hay ruta al host</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>ha caducado</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>aún no es válido</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>no coincide con el nombre del host</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>está autofirmado</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>lo emitió una autoridad desconocida</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>ha sido revocado</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>El servidor no envió la longitud y cerró la conexión; puede que el vídeo esté cortado</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>Windows toma los certificados de confianza de un archivo (--cacert) o de su propio almacén, no de una carpeta</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>El servidor envió el vídeo entero en respuesta a una petición de una parte</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>Falló una conexión adicional (%1); se sigue con %n conexión</numerusform>
            <numerusform>Falló una conexión adicional (%1); se sigue con %n conexiones</numerusform>
        </translation>
    </message>
</context>
</TS>
