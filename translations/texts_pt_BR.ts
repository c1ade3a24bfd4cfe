<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Download</name>
    <message>
        <source>Please enter the URL of youtube video</source>
        <translation>Digite a URL de um vídeo do YouTube</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>A URL deve começar com HTTP</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>Não é possível obter o arquivo de vídeo desta URL</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>Não é possível obter o arquivo de vídeo desta URL (%1)</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>Não foi possível baixar o arquivo de vídeo: %1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>só http e https são aceitos</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>não indica nenhum host válido</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>não pode conter dados de usuário, consulta nem fragmento</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>Endereço de serviço não suportado &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>não é um endereço de vídeo (esperado %1 ou um id)</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>o id do vídeo neste endereço contém um espaço ou caractere de controle, o que nenhum id tem</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>; --force-overwrites o substitui</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>%1 mantidos em %2; execute de novo para continuar</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1; não tentado de novo, pois %2 já tinham ido para a saída padrão</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1; recomeçando do início</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>%1 não tem dados de um download a continuar e fica como está</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1: retomando em %2% (%3 mantidos em %4)</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1; nova tentativa em %2 s</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>Não é possível criar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>Não é possível bloquear o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>Não é possível ler o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>Não é possível usar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>Não é possível escrever no arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>Não é possível usar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Não é possível escrever na pasta %1: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>Não é possível criar um arquivo temporário em %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>Não é possível escrever o vídeo em %1: %2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>Não é possível ler de volta o vídeo de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>terminou após %1 de %n byte</numerusform>
            <numerusform>terminou após %1 de %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>Não é possível salvar o vídeo como %1: %2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>Não é possível %1 o arquivo %2: %3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>Não é possível %1 a pasta %2: %3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>é um arquivo vazio</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>tem também outro nome (um link físico)</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>nenhum descritor de arquivo está livre</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>o vídeo está sendo baixado por outro processo</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>ele continua sendo substituído</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>erro do sistema %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>A pasta %1 ficaria entre os programas do sistema e não é criada</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>Nenhum nome livre para %1 na pasta %2</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>Nenhum arquivo de vídeo está aberto para escrita</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation> (o arquivo parcial não pôde ser removido: %1)</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1; salvando em %2 no lugar</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>Não é possível guardar os dados do vídeo parcial em %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>Não é possível escrever o vídeo: %1; %2 mantidos em %3</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>Não é possível escrever o vídeo: %1; nada foi mantido</translation>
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
        <translation>Tempo esgotado após %1</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>Mais lento que %1/s por %2</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>Conexão recusada (%1)</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>Não é possível conectar (%1): %2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>O servidor fechou a conexão</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>Host não encontrado (%1)</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>Falha na conexão segura (%1): %2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>O certificado do servidor não é confiável (%1): %2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>Falha na transferência (%1): %2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>Nenhuma resposta HTTP de %1</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>Endereço não suportado: %1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>Redirecionamentos demais (mais de %1)</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>Redirecionamento inseguro para %1 recusado</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>Redirecionamento para um endereço não suportado recusado: %1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 sem um Location a seguir</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>O servidor enviou um Content-Length inválido</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>O servidor enviou um Content-Length inválido: %1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>O servidor fechou a conexão antes de o vídeo chegar inteiro (%1 de %n byte)</numerusform>
            <numerusform>O servidor fechou a conexão antes de o vídeo chegar inteiro (%1 de %n bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>O servidor fechou a conexão antes de o vídeo chegar inteiro (%n byte, o fim nunca veio)</numerusform>
            <numerusform>O servidor fechou a conexão antes de o vídeo chegar inteiro (%n bytes, o fim nunca veio)</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>O servidor enviou um corpo em partes (chunked) malformado</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>O servidor enviou cabeçalhos demais</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>O servidor enviou uma linha de cabeçalho longa demais</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>O servidor enviou uma resposta malformada: %1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>O servidor redefiniu a conexão</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>A conexão caiu: %1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>O servidor enviou o vídeo numa codificação não pedida: %1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>O servidor enviou uma parte do vídeo que não foi pedida</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>O servidor enviou outra parte do vídeo diferente da pedida</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>O serviço enviou uma resposta vazia</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>A biblioteca de rede não conseguiu iniciar a requisição</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>A biblioteca de rede não conseguiu iniciar a requisição: %1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>Proxy inacessível (%1): %2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>Host do proxy não encontrado (%1)</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>Falha no proxy (%1): %2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>O proxy fechou a conexão (%1)</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>O proxy recusou a conexão com HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>Não é um endereço de proxy</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>Esquema de proxy não suportado &apos;%1&apos; (http, https, socks5 ou socks5h)</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>O serviço enviou uma página da web em vez do vídeo</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 não pode conter quebra de linha, NUL nem outro caractere de controle</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header precisa de uma linha de cabeçalho, como &apos;X-Name: valor&apos;, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header não pode definir %1, que o próprio programa envia</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Conexão redefinida pelo outro lado</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>A rede está inacessível</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Sem rota para o host</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>ele expirou</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>ele ainda não é válido</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>ele não corresponde ao nome do host</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>ele é autoassinado</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>ele foi emitido por uma autoridade desconhecida</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>ele foi revogado</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>O servidor não enviou o tamanho e encerrou a conexão; o vídeo pode estar cortado</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>O Windows obtém os certificados confiáveis de um arquivo (--cacert) ou do próprio repositório, não de uma pasta</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>ele não existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>O servidor enviou o vídeo inteiro em resposta a um pedido de uma parte dele</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>Uma conexão adicional falhou (%1); continuando com %n conexão</numerusform>
            <numerusform>Uma conexão adicional falhou (%1); continuando com %n conexões</numerusform>
        </translation>
    </message>
</context>
</TS>
