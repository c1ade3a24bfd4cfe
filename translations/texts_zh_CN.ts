<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Download</name>
    <message>
        <source>Please enter the URL of youtube video</source>
        <translation>请输入 YouTube 视频的网址</translation>
    </message>
    <message>
        <source>URL must be based on HTTP Socket</source>
        <translation>网址必须以 HTTP 开头</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL</source>
        <translation>无法从此网址获取视频文件</translation>
    </message>
    <message>
        <source>Can not get the video file from this URL (%1)</source>
        <translation>无法从此网址获取视频文件（%1）</translation>
    </message>
    <message>
        <source>Could not download the video file: %1</source>
        <translation>无法下载视频文件：%1</translation>
    </message>
    <message>
        <source>only http and https are accepted</source>
        <translation>只接受 http 和 https</translation>
    </message>
    <message>
        <source>it names no valid host</source>
        <translation>未指明有效的主机</translation>
    </message>
    <message>
        <source>it may hold neither user details, a query nor a fragment</source>
        <translation>不能包含用户信息、查询或片段</translation>
    </message>
    <message>
        <source>Unsupported service address &quot;%1&quot;: %2</source>
        <translation>不支持的服务地址 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>not a watch address (expected %1 or an id)</source>
        <translation>不是视频地址（应为 %1 或一个 id）</translation>
    </message>
    <message>
        <source>the video id in this address holds a space or a control character, which no id has</source>
        <translation>此地址中的视频 id 含有空格或控制字符，而 id 不会包含这些字符</translation>
    </message>
    <message>
        <source>; --force-overwrites replaces it</source>
        <translation>；--force-overwrites 会替换它</translation>
    </message>
    <message>
        <source>kept %1 in %2; run again to continue</source>
        <translation>已在 %2 中保留 %1；再次运行即可继续</translation>
    </message>
    <message>
        <source>%1; not tried again, as %2 had gone to standard output</source>
        <translation>%1；不再重试，因为已有 %2 写入标准输出</translation>
    </message>
    <message>
        <source>%1; starting over</source>
        <translation>%1；重新开始</translation>
    </message>
    <message>
        <source>%1 has no details of a download to continue and is left as it is</source>
        <translation>%1 没有可继续下载的信息，保持原样</translation>
    </message>
    <message>
        <source>%1: resuming at %2% (%3 kept in %4)</source>
        <translation>%1：从 %2% 处继续（%4 中已保留 %3）</translation>
    </message>
    <message>
        <source>%1; trying again in %2 s</source>
        <translation>%1；%2 秒后重试</translation>
    </message>
</context>
<context>
    <name>FileCauses</name>
    <message>
        <source>Cannot create the file %1: %2</source>
        <translation>无法创建文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot lock the file %1: %2</source>
        <translation>无法锁定文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read the file %1: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot use the file %1: %2</source>
        <translation>无法使用文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write to the file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>无法使用文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1: %2</source>
        <translation>无法写入文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>无法在 %1 中创建临时文件：%2</translation>
    </message>
    <message>
        <source>Cannot write the video to %1: %2</source>
        <translation>无法将视频写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read back the video from %1: %2</source>
        <translation>无法从 %1 读回视频：%2</translation>
    </message>
    <message numerus="yes">
        <source>it ended after %1 of %n bytes</source>
        <translation>
            <numerusform>在 %n 字节中的第 %1 字节处结束</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot save the video as %1: %2</source>
        <translation>无法将视频保存为 %1：%2</translation>
    </message>
    <message>
        <source>Cannot %1 the file %2: %3</source>
        <translation>无法对文件 %2 执行“%1”：%3</translation>
    </message>
    <message>
        <source>Cannot %1 the folder %2: %3</source>
        <translation>无法对文件夹 %2 执行“%1”：%3</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>它是空文件</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <source>it has another name too (a hard link)</source>
        <translation>它还有另一个名称（硬链接）</translation>
    </message>
    <message>
        <source>no file descriptor is free</source>
        <translation>没有空闲的文件描述符</translation>
    </message>
    <message>
        <source>the video is being downloaded by another process</source>
        <translation>另一个进程正在下载该视频</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>它不断被替换</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>系统错误 %1</translation>
    </message>
    <message>
        <source>The folder %1 would lie among the system&apos;s programs and is not created</source>
        <translation>文件夹 %1 会位于系统程序之中，因此不会创建</translation>
    </message>
    <message>
        <source>No free name for %1 in the folder %2</source>
        <translation>文件夹 %2 中没有可用于 %1 的名称</translation>
    </message>
    <message>
        <source>No video file is open for writing</source>
        <translation>没有打开用于写入的视频文件</translation>
    </message>
    <message>
        <source> (the partial file could not be removed: %1)</source>
        <translation>（无法删除不完整的文件：%1）</translation>
    </message>
    <message>
        <source>%1; saving to %2 instead</source>
        <translation>%1；改为保存到 %2</translation>
    </message>
    <message>
        <source>Cannot keep the partial video&apos;s details in %1: %2</source>
        <translation>无法在 %1 中保存不完整视频的信息：%2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; kept %2 in %3</source>
        <translation>无法写入视频：%1；已在 %3 中保留 %2</translation>
    </message>
    <message>
        <source>Cannot write the video: %1; nothing was kept</source>
        <translation>无法写入视频：%1；未保留任何内容</translation>
    </message>
</context>
<context>
    <name>NetworkCauses</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Timed out after %1</source>
        <translation>%1 后超时</translation>
    </message>
    <message>
        <source>Slower than %1/s for %2</source>
        <translation>连续 %2 低于 %1/s</translation>
    </message>
    <message>
        <source>Connection refused (%1)</source>
        <translation>连接被拒绝（%1）</translation>
    </message>
    <message>
        <source>Cannot connect (%1): %2</source>
        <translation>无法连接（%1）：%2</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>服务器关闭了连接</translation>
    </message>
    <message>
        <source>Host not found (%1)</source>
        <translation>找不到主机（%1）</translation>
    </message>
    <message>
        <source>Secure connection failed (%1): %2</source>
        <translation>安全连接失败（%1）：%2</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1): %2</source>
        <translation>服务器的证书不受信任（%1）：%2</translation>
    </message>
    <message>
        <source>Transfer failed (%1): %2</source>
        <translation>传输失败（%1）：%2</translation>
    </message>
    <message>
        <source>No HTTP response from %1</source>
        <translation>%1 没有 HTTP 响应</translation>
    </message>
    <message>
        <source>Unsupported address: %1</source>
        <translation>不支持的地址：%1</translation>
    </message>
    <message>
        <source>Too many redirections (more than %1)</source>
        <translation>重定向过多（超过 %1 次）</translation>
    </message>
    <message>
        <source>Refused an unsafe redirection to %1</source>
        <translation>已拒绝不安全的重定向：%1</translation>
    </message>
    <message>
        <source>Refused a redirection to an unsupported address: %1</source>
        <translation>已拒绝重定向到不支持的地址：%1</translation>
    </message>
    <message>
        <source>%1 without a Location to follow</source>
        <translation>%1 没有可跟随的 Location</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length</source>
        <translation>服务器发送了无效的 Content-Length</translation>
    </message>
    <message>
        <source>The server sent an invalid Content-Length: %1</source>
        <translation>服务器发送了无效的 Content-Length：%1</translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%1 of %n bytes)</source>
        <translation>
            <numerusform>服务器在整个视频到达之前关闭了连接（%1 / %n 字节）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server closed the connection before the whole video arrived (%n bytes, the end never came)</source>
        <translation>
            <numerusform>服务器在整个视频到达之前关闭了连接（%n 字节，结尾始终未到）</numerusform>
        </translation>
    </message>
    <message>
        <source>The server sent a malformed chunked body</source>
        <translation>服务器发送了格式错误的分块（chunked）正文</translation>
    </message>
    <message>
        <source>The server sent too many headers</source>
        <translation>服务器发送了过多的标头</translation>
    </message>
    <message>
        <source>The server sent a header line too long</source>
        <translation>服务器发送的标头行过长</translation>
    </message>
    <message>
        <source>The server sent a malformed answer: %1</source>
        <translation>服务器发送了格式错误的响应：%1</translation>
    </message>
    <message>
        <source>The server reset the connection</source>
        <translation>服务器重置了连接</translation>
    </message>
    <message>
        <source>The connection broke: %1</source>
        <translation>连接中断：%1</translation>
    </message>
    <message>
        <source>The server sent the video in an encoding that was not asked for: %1</source>
        <translation>服务器以未请求的编码发送了视频：%1</translation>
    </message>
    <message>
        <source>The server sent a part of the video that was not asked for</source>
        <translation>服务器发送了未请求的视频片段</translation>
    </message>
    <message>
        <source>The server sent another part of the video than the one asked for</source>
        <translation>服务器发送的视频片段与请求的不同</translation>
    </message>
    <message>
        <source>The service sent an empty answer</source>
        <translation>服务返回了空响应</translation>
    </message>
    <message>
        <source>The network library could not start the request</source>
        <translation>网络库无法发起请求</translation>
    </message>
    <message>
        <source>The network library could not start the request: %1</source>
        <translation>网络库无法发起请求：%1</translation>
    </message>
    <message>
        <source>Proxy not reachable (%1): %2</source>
        <translation>无法访问代理（%1）：%2</translation>
    </message>
    <message>
        <source>Proxy host not found (%1)</source>
        <translation>找不到代理主机（%1）</translation>
    </message>
    <message>
        <source>Proxy failed (%1): %2</source>
        <translation>代理失败（%1）：%2</translation>
    </message>
    <message>
        <source>The proxy closed the connection (%1)</source>
        <translation>代理关闭了连接（%1）</translation>
    </message>
    <message>
        <source>Proxy refused the connection with HTTP %1 (%2)</source>
        <translation>代理以 HTTP %1 拒绝了连接（%2）</translation>
    </message>
    <message>
        <source>Not a proxy address</source>
        <translation>不是代理地址</translation>
    </message>
    <message>
        <source>Unsupported proxy scheme &apos;%1&apos; (http, https, socks5 or socks5h)</source>
        <translation>不支持的代理协议 &apos;%1&apos;（http、https、socks5 或 socks5h）</translation>
    </message>
    <message>
        <source>The service sent a web page instead of the video</source>
        <translation>服务发送的是网页而不是视频</translation>
    </message>
    <message>
        <source>%1 may hold no line break, NUL or other control character</source>
        <translation>%1 不能包含换行符、NUL 或其他控制字符</translation>
    </message>
    <message>
        <source>--add-header needs a header line, as in &apos;X-Name: value&apos;, not &apos;%1&apos;</source>
        <translation>--add-header 需要一行标头，如 &apos;X-Name: value&apos;，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--add-header cannot set %1, which the program sends itself</source>
        <translation>--add-header 不能设置 %1，该标头由程序自己发送</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>连接被对方重置</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>没有到主机的路由</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>它已过期</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>它尚未生效</translation>
    </message>
    <message>
        <source>it does not match the host name</source>
        <translation>它与主机名不匹配</translation>
    </message>
    <message>
        <source>it is self-signed</source>
        <translation>它是自签名证书</translation>
    </message>
    <message>
        <source>it was issued by an unknown authority</source>
        <translation>它由未知的颁发机构签发</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>它已被吊销</translation>
    </message>
    <message>
        <source>The server sent no length and ended the connection; the video may be cut</source>
        <translation>服务器未发送长度就结束了连接；视频可能不完整</translation>
    </message>
    <message>
        <source>Windows takes trusted certificates from a file (--cacert) or from its own store, not from a folder</source>
        <translation>Windows 从文件（--cacert）或自身的证书存储获取受信任证书，而不是从文件夹</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>The server sent the whole video in answer to a request for a part of it</source>
        <translation>服务器在回应部分请求时发送了整个视频</translation>
    </message>
    <message numerus="yes">
        <source>A further connection failed (%1); going on with %n</source>
        <translation>
            <numerusform>又一个连接失败（%1）；继续使用 %n 个连接</numerusform>
        </translation>
    </message>
</context>
</TS>
